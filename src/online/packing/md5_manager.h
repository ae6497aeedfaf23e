#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Digests the way the resource table writes them.
namespace proDrav::MD5Manager {

/// Nothing when the file cannot be read.
std::optional<std::string> BuildFileMd5(const std::string& filePath);

/// Two lower-case hexadecimal digits for each byte.
std::string FormatMD5(std::span<const std::uint8_t> data);

}  // namespace proDrav::MD5Manager
