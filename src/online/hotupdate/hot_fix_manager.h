#pragma once

#include "framework/singleton.h"
#include "online/hotupdate/ab_handle.h"
#include "online/hotupdate/hot_fix_mono_base.h"
#include "online/hotupdate/hotfix_tables.h"

namespace proDrav::hotupdate {

template <class T>
using HotfixSingleton = Singleton<T>;

/// Brings the bundles in the persistent folder up to date, first from the package and then from the content server,
/// and loads the main scene. Afterwards it is the game's door to those bundles. One in a run, for the main thread.
///
/// The folder's tables never claim more than it holds: bundles are written first, each whole or not at all, then the
/// resource table, and the version last. Wherever an update ends early, the next start takes it up again.
class HotFixManager final : public HotfixSingleton<HotFixManager>, public engine::Tracked {
public:
    void CreateMono(engine::SceneObject& object);
    void SetCom2ABHandle(const Ref<HotFixMonoBase>& com);

    // ---- The buttons. A press is ignored while the last one is still being worked on, but for the one below.

    /// Offers an update when the server has one, and otherwise goes into the game.
    void HotFixStart() { Begin(true); }
    /// Goes into the game without an update, also from the middle of one, and without waiting for the server. The
    /// bundles that are in by then stay, but the version stays the old one, so the next start offers the update again.
    void StartGame();
    /// Fetches the update that was offered, and goes into the game.
    void DownloadRes();

    // ---- Bundles

    void ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                        Callback<ObjectRef> callback);
    bool CheckIsLoad(std::string_view url) const { return ABH.CheckIsLoad(url); }

    /// See `BundleFolders`.
    static std::optional<std::string> GetReadPersistentABPath();
    static std::optional<std::string> GetWritePersistentABPath();
    static std::optional<std::string> GetABReadPersistentPath();
    static std::optional<std::string> GetReadStreamingABPath();
    static std::optional<std::string> GetReadStreamingBasePath();

    ABHandle ABH;

private:
    using Text = std::optional<std::string>;

    struct Source {
        std::string url;
        FetchBounds bounds;
    };
    struct BundleFetches;

    void Init() override;

    bool TryRun();
    void Begin(bool wantsUpdate);
    void WaitForPlayer() { m_isRunning = false; }
    void Complete();

    // From the package, in hot_fix_manager_package.cpp.
    void ReadPersistentVersion();
    void ReadStreamingVersion();
    void ReadStreamingResInfo();
    void CopyStreamingBundles(const ResTable& rows);
    void CopyStreamingTables();
    void CopyStreamingTable(const char* name, Callback<bool> then);

    // From the server, in hot_fix_manager_server.cpp.
    void ReadServerVersion();
    void ReadServerResInfo();
    void RetryServerResInfo();
    void ReadPersistentResInfo();
    void RepairPersistentResInfo();
    void OfferUpdate(ResTable listPersistentResInfo);
    void DownloadBundles();
    void DownloadTables();
    void StoreServerTables(const Text& resInfo, const Text& version) const;
    std::string ServerFile(std::string_view path) const;

    /// Calls back with the trimmed text, or with nothing after logging `complaint`.
    void ReadTable(std::string url, const char* complaint, Callback<const Text&> then, FetchBounds bounds = {});
    /// Starts all fetches together. `onEach` hears each answer with its index, and `onAll` follows the last one.
    void FetchAll(const std::vector<Source>& sources, const Callback<std::size_t, const Text&>& onEach,
                  const Callback<>& onAll);
    /// Fetches the bundle of each row from its URL, `atOnce` at a time, and stores it in the persistent folder when it
    /// is the one that its row describes. `onEach` hears whether it was, and `onAll` follows the last one.
    void FetchBundles(ResTable rows, std::vector<std::string> urls, std::size_t atOnce,
                      Callback<std::size_t, bool> onEach, Callback<> onAll);
    void FetchMoreBundles(const std::shared_ptr<BundleFetches>& fetches);
    /// Puts a fetched bundle in its place if it is the one that its row describes, and drops it otherwise.
    static bool StoreBundle(const HotfixResData& row, const std::string& fetched);
    static bool StoreTable(const char* name, const Text& file);

    Ref<HotFixMonoBase> Com;
    std::string strUrlPath;

    int intPersistentVersion = 0;
    int intStreamingVersion = 0;
    int intServerVersion = 0;
    /// Once this run has read it.
    bool m_hasServerVersion = false;
    /// The table that the update on offer was worked out from.
    std::optional<ResTable> listServerResInfo;
    ResTable listHotFixResInfo;
    int intHotFixSize = 0;

    int intGetServerResInfoError = 0;
    bool needHotFix = false;
    bool m_isRunning = false;
    /// Once the player has asked for the update, until it ends.
    bool m_isDownloading = false;
    bool m_hasRepairedResInfo = false;
};

}  // namespace proDrav::hotupdate
