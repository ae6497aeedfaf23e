#pragma once

#include "framework/base_handle.h"
#include "framework/bundle_cache.h"
#include "framework/game_enums.h"
#include "framework/main_mono.h"

namespace engine {
class Material;
}

namespace proDrav {

/// The game's own loader of bundles from the persistent folder; whoever needs one makes it. A path names its bundle by
/// its last part. The plain loads take the asset of that name and give null when there is none; the asynchronous ones
/// take the main asset, and call back only for a bundle that is loaded or whose fetch they started.
class ABHandle final : public BaseHandle {
public:
    void Init() { m_bundles = &Com->Bundles(); }
    void RemoveAtAll() {}

    ObjectRef ABLoad(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent);
    ObjectRef ABLoadPanel(std::string_view path, panelLevel level);
    std::shared_ptr<engine::Material> ABLoadMaterial(std::string_view path);
    std::shared_ptr<engine::Texture> ABLoadTexture(std::string_view path);

    void ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                        Callback<ObjectRef> callback);
    void ABLoadPanelAsync(std::string_view path, Callback<ObjectRef> callback, panelLevel level);

    /// The main asset itself; null when it is of another kind.
    template <class T>
    void ABLoadAnyAsync(std::string_view path, Callback<std::shared_ptr<T>> callback) {
        m_bundles->LoadAsync(*Com, path,
                             Bind([callback](const BundlePtr& bundle) { callback(bundle->MainAsset<T>()); }));
    }

    bool CheckIsLoad(std::string_view url) const { return m_bundles && m_bundles->CheckIsLoad(url); }

private:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    template <class T>
    std::shared_ptr<T> LoadNamed(std::string_view path);
    ObjectRef PanelParent(panelLevel level) const;

    Ref<BundleCache> m_bundles;
};

}  // namespace proDrav
