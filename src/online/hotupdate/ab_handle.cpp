#include "online/hotupdate/ab_handle.h"

#include "engine/scene/scene_object.h"
#include "online/hotupdate/hot_fix_mono_base.h"

namespace proDrav::hotupdate {

void ABHandle::ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                              Callback<ObjectRef> callback) {
    m_bundles.PlaceAsync(LiveCom(), path, position, rotation, parent, std::move(callback));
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
