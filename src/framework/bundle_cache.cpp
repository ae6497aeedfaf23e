/*
 * Opens bundles from the persistent folder and keeps them under their bare names, so paths with
 * the same last part share an entry. `LoadAsync` notes the address before it asks the component
 * for the bundle; `Fetch` accepts noted addresses only, and the callback from `KeepThen` stores
 * the result before passing it on.
 */
#include "framework/bundle_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/fetch.h"
#include "engine/scene/template.h"
#include "framework/bundle_folders.h"

namespace proDrav {
namespace {

using engine::AssetBundle;
using engine::Template;

/// A sound archive may still hold a template that is damaged, or that asks for more than a bundle may.
std::shared_ptr<AssetBundle> IfUsable(const std::shared_ptr<AssetBundle>& bundle) {
    // A bundle whose main asset is no template passes as it is; one that has a template passes
    // only if that can be loaded.
    return bundle && (!bundle->HasMainAsset<Template>() || bundle->MainAsset<Template>()) ? bundle : nullptr;
}

}  // namespace

// Without a '/', `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text:
// "UI/Shop" and "Shop" both give "Shop".
std::string BundleCache::NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string BundleCache::FileOf(std::string_view path) {
    return BundleFolders::BundleIn(BundleFolders::Persistent(), NameOf(path));
}

std::string BundleCache::UrlOf(std::string_view path) {
    return BundleFolders::BundleIn(BundleFolders::PersistentUrl(), NameOf(path));
}

std::shared_ptr<AssetBundle> BundleCache::Find(std::string_view path) const {
    const auto found = ABDic.find(NameOf(path));
    return found == ABDic.end() ? nullptr : found->second;
}

std::shared_ptr<AssetBundle> BundleCache::Load(std::string_view path) {
    // The lookup creates an empty entry. A failed read leaves it null, so `Find` still reports
    // nothing and the next `Load` tries again.
    std::shared_ptr<AssetBundle>& bundle = ABDic[NameOf(path)];
    if (!bundle) bundle = IfUsable(AssetBundle::FromFile(FileOf(path)));
    return bundle;
}

bool BundleCache::CheckIsLoad(std::string_view url) const {
    return std::ranges::find(isLoadBundle, url) != isLoadBundle.end();
}

engine::Routine BundleCache::Fetch(std::string url, BundleCallback callback) const {
    // The cache may go away during the wait, so `self` is tested before it is used again.
    const engine::Ref<const BundleCache> self = this;
    const engine::WebReply reply = co_await engine::Fetch(engine::WebRequest::Get(url, AssetBundle::kMaxBytes));
    if (!callback || !self || !self->CheckIsLoad(url)) co_return;

    const std::shared_ptr<AssetBundle> bundle = IfUsable(AssetBundle::FromMemory(reply.body));
    if (!bundle) engine::Log("加载资源出错:{}", url);
    callback(bundle);
}

BundleCallback BundleCache::PlaceThen(Vec3 position, Quat rotation, const ObjectRef& parent,
                                      Callback<ObjectRef> onPlaced) {
    return Bind([=, onPlaced = std::move(onPlaced)](const std::shared_ptr<AssetBundle>& bundle) {
        // The copy would have gone with its parent; at the top of the scene it would stay for good.
        if (parent.IsExpired()) return;
        const auto source = bundle->MainAsset<Template>();
        onPlaced(source ? source->Instantiate(position, rotation, parent) : nullptr);
    });
}

BundleCallback BundleCache::KeepThen(std::string name, BundleCallback onLoaded, Callback<> onMissing) {
    return Bind([this, name = std::move(name), onLoaded = std::move(onLoaded),
                 onMissing = std::move(onMissing)](const std::shared_ptr<AssetBundle>& bundle) {
        if (!bundle || !bundle->HasMainAsset()) return onMissing();
        // Stored before the callback runs, so that a `Find` made inside it succeeds.
        ABDic[name] = bundle;
        onLoaded(bundle);
    });
}

}  // namespace proDrav
