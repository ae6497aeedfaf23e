#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "pack/publish.h"

/// morvat-pack OUT_DIR VERSION: writes this build's bundles as a folder for any static web server to serve.
int main(int argc, char** argv) try {
    const int version = argc == 3 && *argv[1] ? engine::ParseInt(argv[2]).value_or(0) : 0;
    if (version < 1) throw std::invalid_argument("usage: morvat-pack OUT_DIR VERSION (a whole number from 1 on)");
    pack::Publish(engine::RunSettings::FromInstall().streamingDir, argv[1], version);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
