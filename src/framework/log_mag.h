#pragma once

#include <string_view>

/// The game's chatter, which is switched off: nothing passed here is ever written.
namespace proDrav::LogMag {

inline void Log(std::string_view /*message*/) {}

}  // namespace proDrav::LogMag
