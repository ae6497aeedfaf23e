#include <fmt/core.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/core/guard.h"
#include "engine/host/play.h"
#include "engine/host/window.h"
#include "engine/storage/data_folder_lock.h"

namespace {

/// Standard error takes the English, for whoever reads the log; a player started from a desktop sees none of it, and
/// is told in a box.
int End(const char* message, const std::string& messageForPlayer) {
    fmt::print(stderr, "morvat: {}\n", message);
    engine::ShowFatalMessage(messageForPlayer);
    return EXIT_FAILURE;
}

}  // namespace

int main() try {
    engine::RunSettings settings = engine::RunSettings::FromEnvironment();
    settings.hasWindow = true;
    const engine::DataFolderLock lock(settings.dataDir);
    proDrav::Game game(std::move(settings));
    engine::PlayInWindow(game);
    return EXIT_SUCCESS;
} catch (const engine::FatalError& error) {
    return End(error.what(), error.ForPlayer());
} catch (const std::exception& error) {
    return End(error.what(), fmt::format("游戏出现意外错误，无法继续（{}）。", error.what()));
}
