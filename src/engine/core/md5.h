#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

/// For the formats that prescribe it: it tells damage, but does not withstand a forger.
Md5Digest Md5(std::string_view bytes);

}  // namespace engine
