#include "online/hotupdate/hot_fix_manager.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/bundle_folders.h"
#include "online/hotupdate/hot_fix_mono.h"

namespace proDrav::hotupdate {

void HotFixManager::Init() { strUrlPath = engine::Settings().contentUrl; }

void HotFixManager::CreateMono(engine::SceneObject& object) { object.Add<HotFixMono>(); }

void HotFixManager::SetCom2ABHandle(const Ref<HotFixMonoBase>& com) {
    Com = com;
    ABH.SetCom(com);
}

void HotFixManager::ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                                   Callback<ObjectRef> callback) {
    ABH.ABLoadObjAsync(path, position, rotation, parent, std::move(callback));
}

std::optional<std::string> HotFixManager::GetReadPersistentABPath() { return BundleFolders::PersistentUrl(); }

std::optional<std::string> HotFixManager::GetWritePersistentABPath() { return BundleFolders::Persistent(); }

std::optional<std::string> HotFixManager::GetABReadPersistentPath() { return BundleFolders::Persistent(); }

std::optional<std::string> HotFixManager::GetReadStreamingABPath() { return BundleFolders::StreamingUrl(); }

std::optional<std::string> HotFixManager::GetReadStreamingBasePath() { return BundleFolders::StreamingBaseUrl(); }

bool HotFixManager::TryRun() { return Com && !std::exchange(m_isRunning, true); }

void HotFixManager::Begin(bool wantsUpdate) {
    if (!TryRun()) return;
    needHotFix = wantsUpdate;
    m_hasRepairedResInfo = false;
    engine::Log("当前平台是:{}", engine::EnumName(engine::Settings().platform));
    ReadPersistentVersion();
}

void HotFixManager::Complete() {
    m_isRunning = false;
    engine::Log("热更新完成:跳转场景...");
    engine::Scene::Current().Load("MainScene");
}

void HotFixManager::ReadTable(std::string url, const char* complaint, Callback<const Text&> then, FetchBounds bounds) {
    const auto onText = [complaint, then = std::move(then)](const std::string& text) {
        const bool isMissing = text.empty() || text == HotFixMono::kError;
        if (isMissing) engine::Log("{}", complaint);
        then(isMissing ? Text() : Text(engine::Trim(text)));
    };
    Com->GetText(std::move(url), Bind(onText), bounds);
}

void HotFixManager::FetchAll(const std::vector<Source>& sources, const Callback<std::size_t, const Text&>& onEach,
                             const Callback<>& onAll) {
    const auto outstanding = std::make_shared<std::size_t>(sources.size());
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const auto onAnswer = [index, outstanding, onEach, onAll](const Text& bytes, const std::string& /*name*/) {
            onEach(index, bytes);
            if (--*outstanding == 0) onAll();
        };
        Com->GetPathByte(sources[index].url, {}, Bind(onAnswer), sources[index].bounds);
    }
}

bool HotFixManager::StoreBundle(const HotfixResData& row, const Text& bytes) {
    return bytes && row.Matches(*bytes) && engine::WriteFileAtomically(BundleCache::FileOf(row.Name), *bytes);
}

bool HotFixManager::StoreTable(const char* name, const Text& file) {
    return file && !file->empty() &&
           engine::WriteFileAtomically(BundleFolders::FileIn(GetWritePersistentABPath(), name), *file);
}

}  // namespace proDrav::hotupdate
