/*
 * Plays one script through a driver, printing to standard output; an exception ends it with a line
 * on standard error and status 1.
 */
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "engine/storage/data_folder_lock.h"

/// morvat-drive [SCRIPT]: plays the game by a script, or by standard input without one.
int main(int argc, char** argv) try {
    if (argc > 2) throw std::invalid_argument("usage: morvat-drive [SCRIPT]");
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) throw std::invalid_argument(std::string("cannot read ") + argv[1]);
    }
    engine::RunSettings settings = engine::RunSettings::FromEnvironment();
    // Taken while `settings` is still whole, and held until the driver below is gone.
    const engine::DataFolderLock lock(settings.dataDir);
    drive::Driver(std::move(settings), std::cout).Play(argc == 2 ? file : std::cin);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
