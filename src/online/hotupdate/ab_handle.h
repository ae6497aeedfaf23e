#pragma once

#include "framework/bundle_cache.h"
#include "framework/engine_names.h"

namespace proDrav::hotupdate {

class HotFixMonoBase;

/// Places copies of the main assets of the bundles that the hot update keeps current. `HotFixManager` owns it.
class ABHandle final : public engine::Tracked {
public:
    void SetCom(const Ref<HotFixMonoBase>& com) { Com = com; }

    /// Calls back with the copy, or with null when the main asset is no template: at once when the bundle is loaded,
    /// else after its load. A request gets no answer when that load fails or was started by an earlier one.
    void ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                        Callback<ObjectRef> callback);

    bool CheckIsLoad(std::string_view url) const { return m_bundles.CheckIsLoad(url); }
    const BundleCache& Bundles() const { return m_bundles; }

private:
    HotFixMonoBase& LiveCom();

    Ref<HotFixMonoBase> Com;
    BundleCache m_bundles;
};

}  // namespace proDrav::hotupdate
