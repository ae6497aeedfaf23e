/*
 * Builds the bundle paths and addresses from a table with one row per platform, chosen by the
 * engine's current setting. A platform without a row yields no folder, and `FileIn` turns that
 * into an empty string.
 */
#include "framework/bundle_folders.h"

#include <algorithm>

#include "engine/core/settings.h"

namespace proDrav::BundleFolders {
namespace {

using engine::Platform;

struct Layout {
    Platform platform;
    const char* folder;
    const char* persistentScheme;
    const char* streamingScheme;
};

// Android's streaming path is a URL already.
constexpr Layout kLayouts[] = {
    {Platform::Android, "Android/", "file:///", ""},     {Platform::IPhonePlayer, "IOS/", "file://", "file://"},
    {Platform::OSXEditor, "OSX/", "file://", "file://"}, {Platform::OSXPlayer, "OSX/", "file://", "file://"},
    {Platform::WindowsEditor, "Windows/", "", ""},       {Platform::WindowsPlayer, "Windows/", "", ""},
};

// `build` runs only when a row matches. That is why the builders below may dereference one
// another's results without a test.
template <class Build>
std::optional<std::string> FromLayout(Build build) {
    const Layout* layout = std::ranges::find(kLayouts, engine::Settings().platform, &Layout::platform);
    return layout == std::end(kLayouts) ? std::nullopt : std::optional<std::string>(build(*layout));
}

}  // namespace

std::optional<std::string> PlatformFolder() {
    return FromLayout([](const Layout& layout) { return layout.folder; });
}

std::optional<std::string> Persistent() {
    return FromLayout([](const Layout& layout) { return engine::Settings().dataDir + "/" + layout.folder; });
}

std::optional<std::string> PersistentUrl() {
    return FromLayout([](const Layout& layout) { return layout.persistentScheme + *Persistent(); });
}

std::optional<std::string> StreamingBaseUrl() {
    return FromLayout(
        [](const Layout& layout) { return layout.streamingScheme + engine::StreamingAssetsPath() + "/"; });
}

std::optional<std::string> StreamingUrl() {
    return FromLayout([](const Layout& layout) { return *StreamingBaseUrl() + layout.folder; });
}

std::string FileIn(const std::optional<std::string>& folder, std::string_view file) {
    return folder ? std::string(*folder).append(file) : std::string();
}

std::string BundleIn(const std::optional<std::string>& folder, std::string_view name) {
    // For "Shop" in "/data/IOS/" this gives "/data/IOS/Shop.assetbundle"; without a folder the
    // name is dropped too.
    return FileIn(folder, std::string(name).append(kExtension));
}

}  // namespace proDrav::BundleFolders
