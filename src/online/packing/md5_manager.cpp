#include "online/packing/md5_manager.h"

#include <fmt/format.h>

#include "engine/core/md5.h"

namespace proDrav::MD5Manager {

std::optional<std::string> BuildFileMd5(const std::string& filePath) {
    // A piece at a time: a bundle may be as large as 128 MiB.
    const std::optional<engine::Md5Digest> digest = engine::Md5OfFile(filePath);
    return digest ? std::optional(FormatMD5(*digest)) : std::nullopt;
}

std::string FormatMD5(std::span<const std::uint8_t> data) { return fmt::format("{:02x}", fmt::join(data, "")); }

}  // namespace proDrav::MD5Manager
