#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where asset bundles lie on this platform. Every folder ends in '/', and is absent on a platform without bundles.
namespace proDrav::BundleFolders {

inline constexpr std::string_view kExtension = ".assetbundle";

/// "Android/", "IOS/", "OSX/" or "Windows/".
std::optional<std::string> PlatformFolder();

/// The folder that the game loads bundles from, as a path and as an address to fetch from.
std::optional<std::string> Persistent();
std::optional<std::string> PersistentUrl();

/// The addresses of the package's tables and of its bundles.
std::optional<std::string> StreamingBaseUrl();
std::optional<std::string> StreamingUrl();

/// A file in one of the folders above; empty, which no fetch or read finds, without a folder.
std::string FileIn(const std::optional<std::string>& folder, std::string_view file);
std::string BundleIn(const std::optional<std::string>& folder, std::string_view name);

}  // namespace proDrav::BundleFolders
