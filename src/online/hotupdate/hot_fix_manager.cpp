#include "online/hotupdate/hot_fix_manager.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/bundle_folders.h"
#include "online/hotupdate/hot_fix_mono.h"

namespace proDrav::hotupdate {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFetched = ".fetched";

/// Where a bundle is fetched to: beside its place, so that it is moved there in one step.
std::string FetchedFileOf(const HotfixResData& row) { return BundleCache::FileOf(row.Name).append(kFetched); }

/// What a run killed in mid-download was fetching. Nothing loads it, and its row may never be fetched again.
void RemoveUnfinishedFetches() {
    const std::optional<std::string> folder = BundleFolders::Persistent();
    if (!folder) return;
    std::error_code error;
    for (fs::directory_iterator file(*folder, error), end; !error && file != end; file.increment(error)) {
        std::error_code ignored;
        if (file->path().filename().string().ends_with(kFetched)) fs::remove(file->path(), ignored);
    }
}

}  // namespace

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

void HotFixManager::StartGame() {
    // A slow link may take days over an update, and the player must not have to wait for it.
    if (std::exchange(m_isDownloading, false)) {
        Com->AbandonFetches();
        m_isRunning = false;
    }
    Begin(false);
}

void HotFixManager::Begin(bool wantsUpdate) {
    if (!TryRun()) return;
    needHotFix = wantsUpdate;
    m_hasRepairedResInfo = false;
    // At the title's press, a run's first: the fetches that the update panel's press cancels take their files along.
    if (wantsUpdate) RemoveUnfinishedFetches();
    engine::Log("当前平台是:{}", engine::EnumName(engine::Settings().platform));
    ReadPersistentVersion();
}

void HotFixManager::Complete() {
    m_isRunning = false;
    m_isDownloading = false;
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

struct HotFixManager::BundleFetches {
    ResTable rows;
    std::vector<std::string> urls;
    std::size_t atOnce;
    Callback<std::size_t, bool> onEach;
    Callback<> onAll;
    std::size_t started = 0;
    std::size_t answered = 0;
};

void HotFixManager::FetchBundles(ResTable rows, std::vector<std::string> urls, std::size_t atOnce,
                                 Callback<std::size_t, bool> onEach, Callback<> onAll) {
    if (rows.empty()) return onAll();
    FetchMoreBundles(std::make_shared<BundleFetches>(
        BundleFetches{std::move(rows), std::move(urls), atOnce, std::move(onEach), std::move(onAll)}));
}

void HotFixManager::FetchMoreBundles(const std::shared_ptr<BundleFetches>& fetches) {
    for (; fetches->started < fetches->rows.size() && fetches->started - fetches->answered < fetches->atOnce;
         ++fetches->started) {
        const std::size_t index = fetches->started;
        const HotfixResData& row = fetches->rows[index];
        const auto onFetched = [this, fetches, index](bool isFetched) {
            const HotfixResData& row = fetches->rows[index];
            fetches->onEach(index, isFetched && StoreBundle(row, FetchedFileOf(row)));
            if (++fetches->answered == fetches->rows.size()) return fetches->onAll();
            FetchMoreBundles(fetches);
        };
        Com->GetPathFile(fetches->urls[index], FetchedFileOf(row), Bind(onFetched), {row.SizeLimit()});
    }
}

bool HotFixManager::StoreBundle(const HotfixResData& row, const std::string& fetched) {
    // A bundle that would not open would leave the game without its effects until the server's next version.
    if (row.MatchesFile(fetched) && engine::AssetBundle::IsBundleFile(fetched) &&
        engine::MoveFileAtomically(fetched, BundleCache::FileOf(row.Name))) {
        return true;
    }
    std::error_code error;
    fs::remove(fetched, error);
    return false;
}

bool HotFixManager::StoreTable(const char* name, const Text& file) {
    return file && !file->empty() &&
           engine::WriteFileAtomically(BundleFolders::FileIn(GetWritePersistentABPath(), name), *file);
}

}  // namespace proDrav::hotupdate
