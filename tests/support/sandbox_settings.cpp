/*
 * Builds fresh settings that take just three folders from the install, so whatever else the
 * install sets keeps its default.
 */
#include "support/sandbox_settings.h"

namespace support {

engine::RunSettings SandboxSettings(std::string dataDir) {
    const engine::RunSettings build = engine::RunSettings::FromInstall();
    return {.dataDir = std::move(dataDir),
            .resourceDir = build.resourceDir,
            .streamingDir = build.streamingDir,
            .libraryDir = build.libraryDir,
            .seed = 1};
}

}  // namespace support
