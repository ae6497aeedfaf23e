#include "online/hotupdate/ab_handle.h"

#include "engine/scene/template.h"
#include "online/hotupdate/hot_fix_mono_base.h"

namespace proDrav::hotupdate {

void ABHandle::ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                              Callback<ObjectRef> callback) {
    const auto place = [position, rotation, parent,
                        callback = std::move(callback)](const std::shared_ptr<engine::AssetBundle>& bundle) {
        // The copy would have gone with its parent; at the top of the scene it would stay for good.
        if (parent.IsExpired()) return;
        const auto asset = bundle->MainAsset<engine::Template>();
        callback(asset ? asset->Instantiate(position, rotation, parent) : nullptr);
    };
    m_bundles.LoadAsync(LiveCom(), path, Bind(place));
}

HotFixMonoBase& ABHandle::LiveCom() {
    // The first scene takes its component with it.
    if (!Com) {
        const ObjectRef loader = engine::SceneObject::Create("BundleLoader");
        loader->KeepAcrossScenes();
        Com = loader->Add<HotFixMonoBase>();
    }
    return *Com;
}

}  // namespace proDrav::hotupdate
