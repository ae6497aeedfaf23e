// The second half of the update: what the content server has that the persistent folder lacks.

#include <array>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/json_record.h"
#include "framework/bundle_folders.h"
#include "online/hotupdate/hot_fix_manager.h"
#include "online/hotupdate/hot_fix_mono_base.h"

namespace proDrav::hotupdate {
namespace {

using engine::Log;
using engine::LogError;

constexpr int kResInfoAttempts = 3;
constexpr int kRetrySeconds = 1;
// A table that is still coming after this long is from a server that drips it: the title waits no longer for it.
constexpr FetchBounds kServerTable{kMaxServerTableBytes, std::chrono::seconds(15)};

bool IsOnDisk(const HotfixResData& row) { return row.MatchesFile(BundleCache::FileOf(row.Name)); }

}  // namespace

std::string HotFixManager::ServerFile(std::string_view path) const { return engine::ServerUrl(strUrlPath, path); }

void HotFixManager::ReadServerVersion() {
    const auto onVersion = [this](std::optional<int> version) {
        intServerVersion = version.value_or(intServerVersion);
        Log("第四步,结果为{}  服务器版本号:{}  persistent版本:{}", version ? "True" : "False", intServerVersion,
            intPersistentVersion);
        if (!version) {
            Log("四、读取服务器“版本表”错误");
        } else if (intPersistentVersion >= intServerVersion) {
            Log("*************已是最新资源*************");
        } else if (!needHotFix) {
            Log("*************主动跳过更新*************");
        } else {
            Log("*************服务器为最新版本,开始检查资源列表*************");
            return ReadServerResInfo();
        }
        Complete();
    };
    // Without the update every answer leads into the game, so the server is not asked again: on a link that has died
    // since, the player would wait out its silence for nothing.
    if (!needHotFix) return onVersion(m_hasServerVersion ? std::optional(intServerVersion) : std::nullopt);

    const auto onText = [this, onVersion](const Text& text) {
        const std::optional<int> version = text ? ParseVersion(*text) : std::nullopt;
        m_hasServerVersion = m_hasServerVersion || version;
        onVersion(version);
    };
    ReadTable(ServerFile(strVersionTxt), "获取网络 版本表 有问题", Bind(onText), kServerTable);
}

void HotFixManager::ReadServerResInfo() {
    const auto onText = [this](const Text& text) {
        if (text) Log("读到服务器 资源表:{}", *text);
        listServerResInfo = text ? ParseServerResTable(*text) : std::nullopt;
        if (!listServerResInfo) return RetryServerResInfo();
        Log("服务器资源长度:{}", listServerResInfo->size());
        ReadPersistentResInfo();
    };
    ReadTable(ServerFile(strResInfoTxt), "获取网络 资源表 错误", Bind(onText), kServerTable);
}

void HotFixManager::RetryServerResInfo() {
    Log("五、服务器读取“资源表”错误");
    if (++intGetServerResInfoError < kResInfoAttempts) {
        return Com->WaitCall(Bind(&HotFixManager::ReadServerResInfo), kRetrySeconds);
    }
    // While the server is broken, the player still plays with the content they have.
    LogError("五、无法读取服务器资源表");
    Complete();
}

void HotFixManager::ReadPersistentResInfo() {
    const auto onText = [this](const Text& text) {
        if (text) Log("读到Persistent资源表:{}", *text);
        std::optional<ResTable> rows = text ? ParseResTable(*text) : std::nullopt;
        if (!rows) return RepairPersistentResInfo();
        Log("Persistent资源长度:{}", rows->size());
        OfferUpdate(std::move(*rows));
    };
    ReadTable(BundleFolders::FileIn(GetReadPersistentABPath(), strResInfoTxt), "获取Persistent 资源表 错误",
              Bind(onText));
}

void HotFixManager::RepairPersistentResInfo() {
    Log("五、Persistent读取“资源表”错误");
    const auto afterCopy = [this](bool isCopied) {
        if (isCopied) return ReadServerResInfo();
        listServerResInfo.reset();  // No difference was made from it, so a download must not store it.
        LogError("五、本地Persistent写入“资源表”错误");
        Complete();
    };
    if (std::exchange(m_hasRepairedResInfo, true)) return afterCopy(false);
    CopyStreamingTable(strResInfoTxt, Bind(afterCopy));
}

void HotFixManager::OfferUpdate(ResTable listPersistentResInfo) {
    // After a repair or half an update, the table may describe other bundles than the folder holds.
    std::erase_if(listPersistentResInfo, [](const HotfixResData& row) { return !IsOnDisk(row); });
    listHotFixResInfo = Difference(*listServerResInfo, listPersistentResInfo);
    intHotFixSize = TotalSize(listHotFixResInfo);
    Log("需要更新的长度:{}   删除列表:{}", listHotFixResInfo.size(), engine::ToJson(listHotFixResInfo));
    Log("计算完毕：需要下载的总大小为:{}字节", intHotFixSize);
    Com->ShowPanelHotFix(intHotFixSize);
    WaitForPlayer();
}

void HotFixManager::DownloadRes() {
    if (!TryRun()) return;
    m_isDownloading = true;
    if (!listHotFixResInfo.empty()) return DownloadBundles();
    Log("热更列表为空，没有需要更新的内容");
    DownloadTables();
}

void HotFixManager::DownloadBundles() {
    std::vector<std::string> urls;
    for (const HotfixResData& row : listHotFixResInfo) {
        urls.push_back(
            ServerFile(BundleFolders::BundleIn(BundleFolders::PlatformFolder(), engine::EscapeUrl(row.Name))));
        Log("热更下载:{}", urls.back());
    }

    const auto errors = std::make_shared<int>();
    const auto onEach = [rows = listHotFixResInfo, errors](std::size_t index, bool isStored) {
        const HotfixResData& row = rows[index];
        if (isStored) return Log("热更写入:{}", BundleCache::FileOf(row.Name));
        ++*errors;
        Log("六、下载服务资源 资源:{}加载错误", row.Name);
    };
    const auto onAll = [this, errors] {
        if (*errors == 0) return DownloadTables();
        Log("六、服务器下载完成，错误：{}", *errors);
        Complete();
    };
    // Each may be as large as a bundle can be, and each has a file and a connection of its own.
    constexpr std::size_t kDownloadsAtOnce = 4;
    FetchBundles(listHotFixResInfo, std::move(urls), kDownloadsAtOnce, Bind(onEach), Bind(onAll));
}

void HotFixManager::DownloadTables() {
    static constexpr std::array kTables = {strResInfoTxt, strVersionTxt};
    Log("**************下载服务器双表**************");
    std::vector<Source> sources;
    for (const char* name : kTables) {
        sources.push_back({ServerFile(name), kServerTable});
        Log("下载地址:{}", sources.back().url);
    }

    const auto files = std::make_shared<std::array<Text, kTables.size()>>();
    const auto onEach = [files](std::size_t index, const Text& file) {
        if (!file || file->empty()) Log("__CopyServer2PersistentDate 资源:{}加载错误", kTables[index]);
        (*files)[index] = file;
    };
    const auto onAll = [this, files] {
        StoreServerTables(files->front(), files->back());
        Complete();
    };
    FetchAll(sources, Bind(onEach), Bind(onAll));
}

void HotFixManager::StoreServerTables(const Text& resInfo, const Text& version) const {
    // The server may have moved on since the update was offered, and its new tables would vouch for old bundles.
    const auto textOf = [](const Text& file) { return file ? engine::Trim(TableText(*file)) : std::string_view(); };
    bool isResInfoGood = listServerResInfo && ParseResTable(textOf(resInfo)) == listServerResInfo;
    bool isVersionGood = ParseVersion(textOf(version)) == intServerVersion;

    const auto store = [](const char* name, const Text& file) {
        Log("写入地址:{}", BundleFolders::FileIn(GetWritePersistentABPath(), name));
        return StoreTable(name, file);
    };
    if (isResInfoGood && isVersionGood) {
        isResInfoGood = store(strResInfoTxt, resInfo);
        if (isResInfoGood) isVersionGood = store(strVersionTxt, version);
    }
    if (!isResInfoGood) Log("七.下载服务器资源表错误");
    if (!isVersionGood) Log("七.下载服务器版本表错误");
}

}  // namespace proDrav::hotupdate
