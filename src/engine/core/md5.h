#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

/// For the formats that prescribe it: it tells damage, but does not withstand a forger.
Md5Digest Md5(std::string_view bytes);
/// The digest of a file's bytes, read a piece at a time. Nothing when it cannot be read.
std::optional<Md5Digest> Md5OfFile(const std::string& path);

}  // namespace engine
