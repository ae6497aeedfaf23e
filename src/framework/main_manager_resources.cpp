/*
 * Hands picture and button work on to the root component, keeps render textures in one list so
 * that they can be destroyed together, and names the bundle folders for the current platform. The
 * folder getters share one filter that gives no folder on macOS, so callers must be ready for an
 * empty result.
 */
#include "engine/core/settings.h"
#include "engine/render/render_texture.h"
#include "framework/bundle_folders.h"
#include "framework/main_manager.h"
#include "framework/main_mono.h"

namespace proDrav {
namespace {

/// Only the hot update has folders on macOS.
std::optional<std::string> UnlessOnMac(const std::optional<std::string>& folder) {
    // The editor and the player both count as macOS. Elsewhere the folder passes through
    // unchanged, even when it has no value.
    const engine::Platform platform = engine::Settings().platform;
    return platform == engine::Platform::OSXEditor || platform == engine::Platform::OSXPlayer ? std::nullopt : folder;
}

}  // namespace

void MainManager::GetWinPictrue(const Ref<engine::RawImage>& raw) const { Com->ReadWinPictrue(raw); }

void MainManager::CheckSDKButtonCoroutine(const Ref<engine::Button>& button, const std::string& url) const {
    Com->CheckSDKButton(button, url);
}

void MainManager::SaveRenderTexture(const Ref<engine::RenderTexture>& texture) {
    if (listRenTexture) listRenTexture->push_back(texture);
}

void MainManager::RemoveAllRenderTexture() {
    if (!listRenTexture || listRenTexture->empty()) return;
    for (const Ref<engine::RenderTexture>& texture : *listRenTexture) {
        // A texture may have gone since it was listed, so its reference is tested first.
        if (texture) texture->Destroy();
    }
    listRenTexture.reset();
}

std::optional<std::string> MainManager::GetWritePersistentABPath() { return UnlessOnMac(BundleFolders::Persistent()); }
std::optional<std::string> MainManager::GetABReadPersistentPath() { return UnlessOnMac(BundleFolders::Persistent()); }
std::optional<std::string> MainManager::GetReadPersistentABPath() {
    return UnlessOnMac(BundleFolders::PersistentUrl());
}
std::optional<std::string> MainManager::GetReadStreamingABPath() { return UnlessOnMac(BundleFolders::StreamingUrl()); }

}  // namespace proDrav
