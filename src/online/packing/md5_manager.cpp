#include "online/packing/md5_manager.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/md5.h"

namespace proDrav::MD5Manager {

std::optional<std::string> BuildFileMd5(const std::string& filePath) {
    const std::optional<std::string> bytes = engine::ReadFile(filePath);
    return bytes ? std::optional(FormatMD5(engine::Md5(*bytes))) : std::nullopt;
}

std::string FormatMD5(std::span<const std::uint8_t> data) { return fmt::format("{:02x}", fmt::join(data, "")); }

}  // namespace proDrav::MD5Manager
