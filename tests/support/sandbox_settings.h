#pragma once

#include "engine/core/settings.h"
#include "engine/core/wall_clock.h"

namespace support {

/// When every run under test begins: a Tuesday morning.
inline constexpr engine::DateTime kFirstDate{2027, 1, 5, 9};

/// Seed 1 and only the folders of the build, so that a developer's own servers and saves stay out of reach.
engine::RunSettings SandboxSettings(std::string dataDir);

}  // namespace support
