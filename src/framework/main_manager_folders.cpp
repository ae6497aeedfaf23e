/*
 * Builds the bundle paths from a root folder, the platform's folder name and, for fetching, a URL
 * scheme. `PlatformFolder` makes the choice, and its empty result passes through each getter.
 */
#include "engine/core/settings.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

/// A platform's bundle folder, and what turns its two root paths into something that can be fetched.
struct BundleFolder {
    // Brings both slashes, so the root is expected without a trailing one.
    const char* name;
    const char* persistentScheme;
    const char* streamingScheme;
};

std::optional<BundleFolder> PlatformFolder() {
    using enum engine::Platform;
    switch (engine::Settings().platform) {
        case WindowsPlayer:
        case WindowsEditor: return BundleFolder{"/Windows/", "", ""};
        case IPhonePlayer: return BundleFolder{"/IOS/", "file://", "file://"};
        case Android: return BundleFolder{"/Android/", "file:///", ""};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> MainManager::GetWritePersistentABPath() {
    const auto folder = PlatformFolder();
    if (!folder) return std::nullopt;
    return engine::Settings().dataDir + folder->name;
}

// A plain path without a scheme, for file access; `GetReadPersistentABPath` gives the same folder
// with the scheme in front.
std::optional<std::string> MainManager::GetABReadPersistentPath() { return GetWritePersistentABPath(); }

std::optional<std::string> MainManager::GetReadPersistentABPath() {
    const auto folder = PlatformFolder();
    if (!folder) return std::nullopt;
    return folder->persistentScheme + engine::Settings().dataDir + folder->name;
}

std::optional<std::string> MainManager::GetReadStreamingABPath() {
    const auto folder = PlatformFolder();
    if (!folder) return std::nullopt;
    return folder->streamingScheme + engine::StreamingAssetsPath() + folder->name;
}

}  // namespace proDrav
