#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/routine.h"
#include "framework/engine_names.h"

namespace proDrav {

using BundleCallback = Callback<std::shared_ptr<engine::AssetBundle>>;

/// The bundles that one loader has opened from the persistent folder, kept for the run. The game's loader and
/// the hot update's own one each.
class BundleCache : public engine::Tracked {
public:
    /// The text after the last '/'.
    static std::string NameOf(std::string_view path);
    static std::string FileOf(std::string_view path);
    static std::string UrlOf(std::string_view path);

    /// Null until the bundle has been loaded.
    std::shared_ptr<engine::AssetBundle> Find(std::string_view path) const;
    /// Reads the file now unless the bundle is loaded. Null when that fails.
    std::shared_ptr<engine::AssetBundle> Load(std::string_view path);

    /// Hands over a loaded bundle at once; any other is fetched by `com.GetAssetBundle`, once a run. Only the
    /// request that starts the fetch hears of it: through `onMissing` when it gives no bundle with a main asset.
    template <class Com>
    void LoadAsync(Com& com, std::string_view path, BundleCallback onLoaded, Callback<> onMissing = {}) {
        if (const auto bundle = Find(path)) {
            onLoaded(bundle);
        } else if (const std::string url = UrlOf(path); !CheckIsLoad(url)) {
            isLoadBundle.push_back(url);
            com.GetAssetBundle(url, KeepThen(NameOf(path), std::move(onLoaded), std::move(onMissing)));
        }
    }

    /// The same for a copy of the main asset, which is null when that is no template.
    template <class Com>
    void PlaceAsync(Com& com, std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                    Callback<ObjectRef> onPlaced) {
        LoadAsync(com, path, PlaceThen(position, rotation, parent, std::move(onPlaced)));
    }

    /// Whether a fetch of `url` has ever been started.
    bool CheckIsLoad(std::string_view url) const;

    /// The routine behind a component's `GetAssetBundle`. Calls back with null when the bytes are no bundle, and
    /// not at all for a `url` that this cache has not asked for.
    engine::Routine Fetch(std::string url, BundleCallback callback) const;

private:
    BundleCallback PlaceThen(Vec3 position, Quat rotation, const ObjectRef& parent, Callback<ObjectRef> onPlaced);
    BundleCallback KeepThen(std::string name, BundleCallback onLoaded, Callback<> onMissing);

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> ABDic;
    std::vector<std::string> isLoadBundle;
};

}  // namespace proDrav
