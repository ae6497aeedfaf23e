#include "framework/bundle_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/fetch.h"
#include "framework/bundle_folders.h"

namespace proDrav {

using engine::AssetBundle;

std::string BundleCache::NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string BundleCache::FileOf(std::string_view path) {
    return BundleFolders::FileIn(BundleFolders::Persistent(), NameOf(path));
}

std::string BundleCache::UrlOf(std::string_view path) {
    return BundleFolders::FileIn(BundleFolders::PersistentUrl(), NameOf(path));
}

std::shared_ptr<AssetBundle> BundleCache::Find(std::string_view path) const {
    const auto found = m_ABDic.find(NameOf(path));
    return found == m_ABDic.end() ? nullptr : found->second;
}

std::shared_ptr<AssetBundle> BundleCache::Load(std::string_view path) {
    std::shared_ptr<AssetBundle>& bundle = m_ABDic[NameOf(path)];
    if (!bundle) bundle = AssetBundle::FromFile(FileOf(path));
    return bundle;
}

bool BundleCache::CheckIsLoad(std::string_view url) const {
    return std::ranges::find(m_isLoadBundle, url) != m_isLoadBundle.end();
}

engine::Routine BundleCache::Fetch(std::string url, BundleCallback callback) const {
    const engine::Ref<const BundleCache> self = this;
    const engine::WebReply reply = co_await engine::Fetch(engine::WebRequest::Get(url, AssetBundle::kMaxBytes));
    if (!callback || !self || !self->CheckIsLoad(url)) co_return;

    const std::shared_ptr<AssetBundle> bundle = AssetBundle::FromMemory(reply.body);
    if (!bundle) engine::Log("加载资源出错:{}", url);
    callback(bundle);
}

BundleCallback BundleCache::KeepThen(std::string name, BundleCallback onLoaded, engine::Callback<> onMissing) {
    return Bind([this, name = std::move(name), onLoaded = std::move(onLoaded),
                 onMissing = std::move(onMissing)](const std::shared_ptr<AssetBundle>& bundle) {
        if (!bundle || !bundle->HasMainAsset()) return onMissing();
        m_ABDic[name] = bundle;
        onLoaded(bundle);
    });
}

}  // namespace proDrav
