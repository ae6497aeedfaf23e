// The first half of the update: refreshing the persistent folder from the package.

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "framework/bundle_folders.h"
#include "online/hotupdate/hot_fix_manager.h"
#include "online/hotupdate/hot_fix_mono_base.h"

namespace proDrav::hotupdate {
namespace {

using engine::Log;
using engine::LogError;

/// The package comes with the game and is never written, so nothing that the player does brings it back.
[[noreturn]] void FailPackageTable(std::string_view name) {
    throw engine::FatalError(
        fmt::format("The package table {} is missing or damaged; build the game's content again", name),
        fmt::format("资源包表 {} 缺失或已损坏，请重新构建游戏内容。", name));
}

}  // namespace

void HotFixManager::ReadPersistentVersion() {
    const auto onText = [this](const Text& text) {
        const std::optional<int> version = text ? ParseVersion(*text) : std::nullopt;
        if (text && !version) Log("一、A2");
        intPersistentVersion = version.value_or(intPersistentVersion);
        Log("第一步,结果为{}  本地persistent版本号:{}", version ? "True" : "False", intPersistentVersion);
        ReadStreamingVersion();
    };
    const std::string url = BundleFolders::FileIn(GetReadPersistentABPath(), strVersionTxt);
    Log("取本地Persistent版本表信息{}", url);
    ReadTable(url, "Persistent 版本表 解析错误", Bind(onText));
}

void HotFixManager::ReadStreamingVersion() {
    const auto onText = [this](const Text& text) {
        const std::optional<int> version = text ? ParseVersion(*text) : std::nullopt;
        intStreamingVersion = version.value_or(intStreamingVersion);
        Log("第二步,结果为{}  本地Streaming版本号:{}", version ? "True" : "False", intStreamingVersion);
        if (!version) {
            LogError("二、本地Streaming读取“版本表”错误");
            FailPackageTable(strVersionTxt);
        } else if (intPersistentVersion < intStreamingVersion) {
            Log("****************************拷贝****************************");
            ReadStreamingResInfo();
        } else {
            Log("****************************不拷贝****************************");
            ReadServerVersion();
        }
    };
    const std::string url = BundleFolders::FileIn(GetReadStreamingBasePath(), strVersionTxt);
    Log("第二步实际读取地址:{}", url);
    ReadTable(url, "解析 Streaming 版本表 出错", Bind(onText));
}

void HotFixManager::ReadStreamingResInfo() {
    const auto onText = [this](const Text& text) {
        const std::optional<ResTable> rows = text ? ParseResTable(*text) : std::nullopt;
        if (!rows || rows->empty()) {
            LogError("三、本地Streaming读取“资源表”错误");
            FailPackageTable(strResInfoTxt);
        } else if (const HotfixResData* repeated = FindRepeatedName(*rows)) {
            Log("已有资料列表,出现重名资料:{}", repeated->Name);
            FailPackageTable(strResInfoTxt);
        } else {
            CopyStreamingBundles(*rows);
        }
    };
    const std::string url = BundleFolders::FileIn(GetReadStreamingBasePath(), strResInfoTxt);
    Log("第三步、实际读取地址:{}", url);
    ReadTable(url, "解析Streaming 资源表 错误", Bind(onText));
}

void HotFixManager::CopyStreamingBundles(const ResTable& rows) {
    Log("第三步、从连名全地址:{}", GetReadStreamingABPath().value_or(""));
    Log("第三步、拷贝到:{}", GetWritePersistentABPath().value_or(""));
    std::vector<std::string> urls;
    for (const HotfixResData& row : rows) urls.push_back(BundleFolders::BundleIn(GetReadStreamingABPath(), row.Name));

    const auto errors = std::make_shared<int>();
    const auto onEach = [rows, errors](std::size_t index, bool isStored) {
        if (isStored) return;
        ++*errors;
        Log("__CopyStreamming2PersistentDates 资源:{}{}加载错误", rows[index].Name, BundleFolders::kExtension);
    };
    const auto onAll = [this, errors] {
        if (*errors == 0) return CopyStreamingTables();
        Log("三、****拷贝资源错误:{}", *errors);
        ReadServerVersion();
    };
    // Copies of the package's own files, which hold nothing in memory: all start together.
    FetchBundles(rows, std::move(urls), rows.size(), Bind(onEach), Bind(onAll));
}

void HotFixManager::CopyStreamingTables() {
    const auto afterVersion = [this](bool isCopied) {
        if (!isCopied) LogError("三、本地Persistent写入“版本表”错误");
        intPersistentVersion = intStreamingVersion;
        ReadServerVersion();
    };
    const auto afterResInfo = [this, afterVersion](bool isCopied) {
        if (isCopied) return CopyStreamingTable(strVersionTxt, Bind(afterVersion));
        LogError("三、本地Persistent写入“资源表”错误");
        // A disk that takes nothing would keep every player out; the game plays with the content it has, and the
        // next start copies the package again.
        Complete();
    };
    CopyStreamingTable(strResInfoTxt, Bind(afterResInfo));
}

void HotFixManager::CopyStreamingTable(const char* name, Callback<bool> then) {
    const auto onBytes = [name, then = std::move(then)](const Text& file, const std::string& /*name*/) {
        const bool isCopied = StoreTable(name, file);
        if (!isCopied) Log("__CopyStreamming2PersistentDate 资源:{}加载错误", name);
        then(isCopied);
    };
    Com->GetPathByte(BundleFolders::FileIn(GetReadStreamingBasePath(), name), name, Bind(onBytes));
}

}  // namespace proDrav::hotupdate
