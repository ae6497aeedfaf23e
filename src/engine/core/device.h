#pragma once

#include <string>

namespace engine {

/// Names this device to the game's servers, the same in every run: 32 hexadecimal digits.
std::string DeviceId();

}  // namespace engine
