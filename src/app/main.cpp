#include <fmt/core.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/host/play.h"
#include "engine/host/window.h"
#include "engine/storage/data_folder_lock.h"

int main() try {
    engine::RunSettings settings = engine::RunSettings::FromEnvironment();
    settings.hasWindow = true;
    const engine::DataFolderLock lock(settings.dataDir);
    proDrav::Game game(std::move(settings));
    engine::PlayInWindow(game);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "morvat: {}\n", error.what());
    // Started from a desktop, the player would see no standard error.
    engine::ShowFatalMessage(error.what());
    return EXIT_FAILURE;
}
