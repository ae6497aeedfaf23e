/*
 * Plays the start of the game against a loopback server and checks what an update fetches, stores
 * and shows. The fixture lays out a package with version 1 and a served folder with version 2, and
 * the game fills the player's data folder from them. Tests join script pieces to press through
 * title, offer and download, replace single answers with Override, and judge by the request list,
 * the log and the stored files. After a failure ExpectOldVersion shows that the game still plays,
 * and ExpectUpdateToWork, which moves the player to version 2 and so comes last, that a later
 * update still succeeds.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_record.h"
#include "engine/ui/text.h"
#include "framework/bundle_cache.h"
#include "framework/tools_manager.h"
#include "online/hot_fix_mono.h"
#include "online/hotupdate/hot_fix_manager.h"
#include "support/driver_test.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using namespace proDrav;
using namespace proDrav::hotupdate;
using engine::LogLevel;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Delivery = LoopbackServer::Delivery;

constexpr const char* kBundle = "/Android/TextEffect.assetbundle";
constexpr const char* kStart = "tap PanelStart/Button\n";
// Begins with the tap of kStart, so a script uses one of the two. The pieces end in newlines
// because they are joined as they are.
constexpr const char* kOffer = "tap PanelStart/Button\nuntil PanelHotFix 60\nwait 0.3\n";
constexpr const char* kDownload = "tap PanelHotFix/Download\n";
constexpr const char* kArrive = "until EffectGroup 60\nwait 0.1\n";

// The single child's name tells which bundle an effect was made from: "Old" for the player's,
// while "Burst" is looked for in the served one.
std::string BundleOf(const std::string& name, const std::string& child) {
    const std::string json = R"({"name":")" + name + R"(","children":[{"name":")" + child + R"("}]})";
    return engine::AssetBundle::Pack({{name + ".template", json}}, name + ".template");
}

/// The player has version 1, whose text effect is a bare "Old"; the server offers this build's as version 2.
class HotUpdateTest : public support::DriverTest {
protected:
    HotUpdateTest() {
        // morvat-pack is looked for beside the test program, which Linux names in /proc/self/exe,
        // and fills the folder with version 2. The inner quotes keep a path with spaces in one
        // piece.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("morvat-pack");
        EXPECT_EQ(std::system(("'" + tool.string() + "' '" + m_served.Path() + "/qorn3d' 2").c_str()), 0);
        m_server.Serve(m_served.Path());
        m_settings.contentUrl = m_server.Url() + "/qorn3d/";

        m_settings.streamingDir = m_package.Path();
        ResTable rows = {HotfixResData::Describing("TextEffect", m_oldBundle)};
        engine::WriteFileAtomically(m_package.Path() + kBundle, m_oldBundle);
        m_package.Write(strResInfoTxt, TableFile(engine::ToJson(rows)));
        m_package.Write(strVersionTxt, TableFile(R"({"Version":1})"));
    }

    std::string Served(const std::string& path) const { return *engine::ReadFile(m_served.Path() + "/qorn3d" + path); }
    // An empty answer lifts the override, and the file in the served folder is sent again.
    void Override(const std::string& path, std::optional<LoopbackServer::Answer> answer) {
        m_server.Set("/qorn3d" + path, std::move(answer));
    }

    /// Ten new bundles, B0 to B9, in the server's resource table, each sent as `delivery` says.
    ResTable ServeTenBundles(Delivery delivery) {
        ResTable rows;
        for (int number = 0; number < 10; ++number) {
            const std::string name = "B" + std::to_string(number);
            const std::string bundle = BundleOf(name, "Child");
            rows.push_back(HotfixResData::Describing(name, bundle));
            Override("/Android/" + name + ".assetbundle", {{.body = bundle, .delivery = delivery}});
        }
        Override("/ResInfoJson.txt", {{TableFile(engine::ToJson(rows))}});
        return rows;
    }

    std::vector<std::string> Fetched() {
        std::vector<std::string> paths;
        // sizeof counts the closing zero, so 8 characters go, the slash after the folder included:
        // /qorn3d/Version.txt becomes Version.txt.
        for (const auto& request : m_server.TakeRequests()) paths.push_back(request.target.substr(sizeof "/qorn3d"));
        return paths;
    }

    std::string Stored(const std::string& file) const {
        return engine::ReadFile(m_dataDir.Path() + "/Android/" + file).value_or("");
    }
    int StoredVersion() const { return ParseVersion(TableText(Stored(strVersionTxt))).value_or(0); }

    void ShowEffect() { Tools().ShowTextEffect("TextEffect", {}, {}, 0, nullptr, "双杀"); }

    // Version and table could agree while the bundle is wrong, so the effect is built too and must
    // have the child "Old".
    void ExpectOldVersion() {
        EXPECT_EQ(StoredVersion(), 1);
        EXPECT_EQ(Stored(strResInfoTxt), engine::ReadFile(m_package.Path() + "/" + strResInfoTxt));
        ShowEffect();
        Play("until EffectGroup/TextEffect/Old");
    }

    /// Offers the update, has the server hold `path` back as `delivery` says, presses Download and waits until `path`
    /// is asked for.
    void DownloadUntilStalledAt(const std::string& path, Delivery delivery = Delivery::Stall) {
        Play(kOffer);
        // The offer has asked for both tables already. Without emptying the list here, a wait for
        // one of them would end before the download began.
        Fetched();
        Override(path, {{.body = Served(path), .delivery = delivery}});
        Play(kDownload);
        // Up to 600 waits of 0.1 seconds, so a minute of play. The assertion leaves this helper
        // alone and not the test, hence the callers' ASSERT_NO_FATAL_FAILURE.
        for (int frame = 0; !testing::Value(Fetched(), testing::Contains(path.substr(1))); ++frame) {
            ASSERT_LT(frame, 600);
            Play("wait 0.1");
        }
    }

    void ExpectUpdateToWork() {
        Play(std::string(kOffer) + kDownload + kArrive);
        EXPECT_EQ(StoredVersion(), 2);
        ShowEffect();
        Play("until EffectGroup/TextEffect/Burst\nexpect TextEffect/Canvas/Text 双杀");
    }

    const std::string m_oldBundle = BundleOf("TextEffect", "Old");
    support::TempDir m_package;
    // Declared before the server, so the folder outlives the server that reads from it.
    support::TempDir m_served;
    LoopbackServer m_server;
};

TEST_F(HotUpdateTest, SkippingKeepsTheOldEffectAndUpdatingBringsTheNewOne) {
    // The size is rounded up to units of 128 bytes, eight to a KB, and then cut to whole KB: 897
    // bytes make 8 units and 1KB, 896 make 7 and 0KB.
    const std::size_t kilobytes = (Served(kBundle).size() + 127) / 1024;
    EXPECT_EQ(Play(std::string(kOffer) + "text PanelHotFix/Text"), std::to_string(kilobytes) + "KB");
    Play(std::string("tap PanelHotFix/Start\n") + kArrive);
    EXPECT_EQ(Logged("主动跳过更新"), 1);
    ExpectOldVersion();

    Play("restart");
    ExpectUpdateToWork();

    Fetched();
    Play(std::string("restart\n") + kStart + kArrive);
    EXPECT_THAT(Fetched(), ElementsAre("Version.txt"));
}

TEST_F(HotUpdateTest, FetchesExactlyTheDifferenceHoweverOftenThePlayerPresses) {
    const std::string extra = BundleOf("新 皮肤", "Skin");
    // The first row matches what the player has, so the difference is the second bundle alone. Its
    // name, with a space and Chinese characters, must be escaped in the address and kept as it is
    // on disk.
    ResTable rows = {HotfixResData::Describing("TextEffect", m_oldBundle), HotfixResData::Describing("新 皮肤", extra)};
    Override("/ResInfoJson.txt", {{TableFile(engine::ToJson(rows))}});
    Override("/Android/新 皮肤.assetbundle", {{extra}});

    Play(kStart);
    HotFixManager::Instance().StartGame();
    Play("until PanelHotFix 60");
    EXPECT_THAT(Fetched(), ElementsAre("Version.txt", "ResInfoJson.txt"));

    HotFixManager::Instance().DownloadRes();
    HotFixManager::Instance().DownloadRes();
    Play(kArrive);
    EXPECT_THAT(Fetched(), UnorderedElementsAre("Android/%E6%96%B0%20%E7%9A%AE%E8%82%A4.assetbundle", "Version.txt",
                                                "ResInfoJson.txt"));
    EXPECT_EQ(Stored("新 皮肤.assetbundle"), extra);
    EXPECT_EQ(StoredVersion(), 2);
}

TEST_F(HotUpdateTest, ANewVersionWithTheSameBundlesFetchesOnlyTheTables) {
    // The server's table is byte for byte the package's, so there is no bundle to fetch, yet the
    // version must still move to 2 or the same offer would return at the next start.
    Override("/ResInfoJson.txt", {{*engine::ReadFile(m_package.Path() + "/" + strResInfoTxt)}});
    EXPECT_EQ(Play(std::string(kOffer) + "text PanelHotFix/Text"), "0KB");
    Fetched();
    Play(std::string(kDownload) + kArrive);
    EXPECT_EQ(Logged("热更列表为空，没有需要更新的内容"), 1);
    EXPECT_THAT(Fetched(), UnorderedElementsAre("Version.txt", "ResInfoJson.txt"));
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_EQ(Stored("TextEffect.assetbundle"), m_oldBundle);
}

TEST_F(HotUpdateTest, TheGameStartsWithoutAServerThatAnswers) {
    // The temporary server is gone by the end of this statement, which leaves an address where
    // nobody listens.
    m_settings.contentUrl = LoopbackServer().Url();
    Play(std::string(kStart) + kArrive);
    ExpectOldVersion();
}

TEST_F(HotUpdateTest, ABadDownloadLeavesAGameThatStartsAndThenUpdates) {
    const std::string good = Served(kBundle);
    std::string corrupted = good;
    // One flipped bit leaves the length as it was, so it takes a check of the content to catch it.
    corrupted[good.size() / 2] ^= 1;
    // Cut short, altered, refused by status, overlong, endless and redirected. The redirect points
    // at a local file with the right bytes, so the old version afterwards shows that it was not
    // followed.
    const LoopbackServer::Answer answers[] = {
        {.body = good, .delivery = Delivery::CutOff},
        {corrupted},
        {good, 503},
        {good + std::string(2 << 20, 'x')},
        {.body = good, .delivery = Delivery::Endless},
        {.status = 302, .location = "file://" + m_served.Path() + "/qorn3d" + kBundle},
    };
    for (const auto& answer : answers) {
        Override(kBundle, answer);
        Play(std::string(kOffer) + kDownload + kArrive);
        ExpectOldVersion();
        Play("restart");
    }
    EXPECT_EQ(Logged("六、服务器下载完成，错误：1"), std::ssize(answers));
    // Never longer than its row claims.
    const std::size_t claimed = (good.size() + HotfixResData::kSizeUnit - 1) / HotfixResData::kSizeUnit;
    // The claim is rounded up to whole units: with 128 bytes to the unit, 1000 bytes claim 8 and
    // allow 1024. Two of the six answers run past that, the one with 2 MiB added and the endless
    // one.
    EXPECT_EQ(Logged("The reply is longer than " + std::to_string(claimed * HotfixResData::kSizeUnit) + " bytes"), 2);

    Override(kBundle, std::nullopt);
    ExpectUpdateToWork();
}

TEST_F(HotUpdateTest, ABundleThatItsRowVouchesForIsStillRefusedWhenItWouldNotOpen) {
    const std::string notAnArchive(5000, 'z');
    // Its contents come to kMaxBytes plus the two bytes of the template, just past the limit.
    const std::string bomb = engine::AssetBundle::Pack(
        {{"TextEffect.template", "{}"}, {"Zeros.bytes", std::string(engine::AssetBundle::kMaxBytes, '\0')}},
        "TextEffect.template");
    for (const std::string& bytes : {notAnArchive, bomb}) {
        // The row is made from the bad bytes themselves, so size and digest match and the refusal
        // has to come from trying to open the bundle.
        Override("/ResInfoJson.txt",
                 {{TableFile(engine::ToJson(ResTable{HotfixResData::Describing("TextEffect", bytes)}))}});
        Override(kBundle, {{bytes}});
        Play(std::string(kOffer) + kDownload + kArrive);
        EXPECT_EQ(Stored("TextEffect.assetbundle"), m_oldBundle);
        EXPECT_FALSE(engine::FileExists(m_dataDir.Path() + kBundle + ".fetched"));
        ExpectOldVersion();
        Play("restart");
    }
    EXPECT_EQ(Logged("六、服务器下载完成，错误：1"), 2);
}

TEST_F(HotUpdateTest, FetchesAFewBundlesAtATime) {
    // Stalled bundles do not finish, so the requests after a second show how many are under way at
    // once: four of the ten. The tables appear once, from the offer, so the download has not yet
    // asked for them again.
    ServeTenBundles(Delivery::Stall);
    Play(std::string(kOffer) + kDownload + "wait 1");
    EXPECT_THAT(Fetched(),
                UnorderedElementsAre("Version.txt", "ResInfoJson.txt", "Android/B0.assetbundle",
                                     "Android/B1.assetbundle", "Android/B2.assetbundle", "Android/B3.assetbundle"));
}

TEST_F(HotUpdateTest, ADownloadOfMoreBundlesThanComeAtOnceGoesOnToTheLast) {
    const ResTable rows = ServeTenBundles(Delivery::Whole);
    Play(std::string(kOffer) + kDownload + kArrive);
    EXPECT_EQ(StoredVersion(), 2);
    for (const HotfixResData& row : rows) EXPECT_TRUE(fs::exists(BundleCache::FileOf(row.Name))) << row.Name;
}

TEST_F(HotUpdateTest, AnUpdateThatIsKilledHalfWayIsTakenUpAgain) {
    // Once within the bundle, and once between the bundle and the tables.
    for (const char* path : {kBundle, "/Version.txt"}) {
        ASSERT_NO_FATAL_FAILURE(DownloadUntilStalledAt(path));
        Play("restart");
        // The version must not move before the rest is in place: with 2 stored already, the next
        // start would offer nothing and the gap would stay.
        EXPECT_EQ(StoredVersion(), 1);
        Override(path, std::nullopt);
    }
    // A kill, unlike a restart, leaves what it was fetching, here a bundle that the server no longer has.
    const std::string leftOver = m_dataDir.Path() + "/Android/Gone.assetbundle.fetched";
    engine::WriteFileAtomically(leftOver, "half a bundle");
    ExpectUpdateToWork();
    // No table names the leftover, so no later download would overwrite it; the update has to
    // clear it away itself.
    EXPECT_FALSE(fs::exists(leftOver));
}

/// For what the thread sanitizer runs as well: a skip during a download cancels what the transfer thread carries.
using HotUpdateThreads = HotUpdateTest;

// Each round stalls a download, enters the game by the start button, and then requires that no
// request and no write follows, that version 1 and its table stay, and that the offer comes again.
// The last update shows that five skips leave nothing in the way.
TEST_F(HotUpdateThreads, StartingDuringADownloadGoesIntoTheGameAtOnceAndOffersTheUpdateAgainNextTime) {
    struct Download {
        const char* path;
        Delivery delivery;
        /// Whether the link has died, so that it answers nothing else either.
        bool isDead;
    };
    // The bundle, or the tables after it, never comes whole, as from a link of a few bytes a second; or the bundle
    // comes whole just after the press, and is not stored all the same.
    const Download downloads[] = {{kBundle, Delivery::Stall, false},
                                  {"/ResInfoJson.txt", Delivery::Stall, false},
                                  {kBundle, Delivery::Stall, true},
                                  {"/ResInfoJson.txt", Delivery::Stall, true},
                                  {kBundle, Delivery::Held, false}};
    const std::string fetched = m_dataDir.Path() + kBundle + ".fetched";
    int skipped = 0;
    for (const auto& [path, delivery, isDead] : downloads) {
        ASSERT_NO_FATAL_FAILURE(DownloadUntilStalledAt(path, delivery));
        for (const char* table : {"/Version.txt", "/ResInfoJson.txt"}) {
            if (isDead) Override(table, {{.delivery = Delivery::Mute}});
        }
        Play("wait 0.5");
        Fetched();  // What the download asked for beside it.
        const int stored = Logged("热更写入");
        Play("tap PanelHotFix/Start");
        // A held bundle comes now, in time to be handed out in the frames before the game is entered.
        m_server.Release();
        // Real time without a frame: the reply can cross from the server before the game steps
        // again.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Play(std::string("until PanelStartLoading 1\n") + kArrive);

        const std::string name = std::string(path) + (isDead ? " on a dead link" : "");
        EXPECT_THAT(Fetched(), testing::IsEmpty()) << name;
        EXPECT_EQ(Logged("热更写入"), stored) << name;
        // The increment counts this round and the two checks below use the new value, so this one
        // has to stay ahead of them.
        EXPECT_EQ(Logged("第四步,结果为True  服务器版本号:2  persistent版本:1"), 2 * ++skipped);
        EXPECT_EQ(Logged("主动跳过更新"), skipped);
        EXPECT_EQ(Logged("热更新完成"), skipped);
        // This text also begins the failure line with 错误, so a skip must be logged neither as a
        // success nor as a failure.
        EXPECT_EQ(Logged("六、服务器下载完成"), 0);
        EXPECT_EQ(StoredVersion(), 1);
        EXPECT_EQ(Stored(strResInfoTxt), engine::ReadFile(m_package.Path() + "/" + strResInfoTxt));
        // The transfer thread removes what a transfer under way was filling.
        for (int tick = 0; fs::exists(fetched) && tick < 500; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(fs::exists(fetched)) << name;
        for (const char* overridden : {path, "/Version.txt", "/ResInfoJson.txt"}) Override(overridden, std::nullopt);
        Play("restart");
    }
    ExpectUpdateToWork();
}

TEST_F(HotUpdateTest, TablesThatChangedSinceTheOfferAreNotStored) {
    const std::pair<const char*, const char*> changes[] = {{"/Version.txt", R"({"Version":3})"},
                                                           {"/ResInfoJson.txt", R"([{"Name":"Later"}])"}};
    for (const auto& [path, text] : changes) {
        Play(kOffer);
        // The download reads the tables again, and they must still be those of the offer. Had
        // version 3 or the later table been stored, it would vouch for bundles that were chosen
        // from the older table.
        Override(path, {{TableFile(text)}});
        Play(std::string(kDownload) + kArrive + "restart");
        EXPECT_EQ(StoredVersion(), 1) << path;
        Override(path, std::nullopt);
    }
}

/// Rows of the shortest kind that a table may have.
ResTable RowsOf(std::size_t count, const std::string& md5) {
    ResTable rows;
    for (std::size_t row = 0; row < count; ++row) rows.push_back({std::to_string(row), md5, 1});
    return rows;
}

TEST_F(HotUpdateTest, ABrokenServerTableIsTriedThreeTimesAndNeverObeyedAndThePlayerStillPlays) {
    const HotfixResData row = HotfixResData::Describing("TextEffect", Served(kBundle));
    const std::string digest(32, 'a');
    ResTable tables[] = {
        {HotfixResData::Describing("../Escaped", "bytes")},
        {row, row},
        // More than a table as long as a server's may be can hold, were each row to have a digest.
        RowsOf(kMaxServerRows + 1, ""),
        // Longer than a server's table may be.
        RowsOf(kMaxServerTableBytes / 40, digest),
    };
    std::vector<LoopbackServer::Answer> answers = {{"No such file", 404}};
    for (ResTable& table : tables) answers.push_back({TableFile(engine::ToJson(table))});
    // answers[0] is the 404, so index 3 is the table with too many rows and index 4 the long one.
    // The two checks make sure that the former is refused for its rows and not for its length.
    ASSERT_LT(answers[3].body.size(), kMaxServerTableBytes);
    ASSERT_GT(answers[4].body.size(), kMaxServerTableBytes);

    for (const auto& answer : answers) {
        Override("/ResInfoJson.txt", answer);
        Play(std::string(kStart) + kArrive);
        EXPECT_THAT(Fetched(), ElementsAre("Version.txt", "ResInfoJson.txt", "ResInfoJson.txt", "ResInfoJson.txt"));
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("五、无法读取服务器资源表"));
        ExpectOldVersion();
        Play("restart");
    }
    Override("/ResInfoJson.txt", std::nullopt);
    ExpectUpdateToWork();
}

TEST_F(HotUpdateTest, ADamagedPackageTableEndsTheGameWithAMessageThatNamesIt) {
    const HotfixResData row = HotfixResData::Describing("TextEffect", m_oldBundle);
    const std::pair<const char*, std::string> damages[] = {
        {strVersionTxt, TableFile(R"({"Version":)")},
        {strResInfoTxt, TableFile("[]")},
        {strResInfoTxt, TableFile(engine::ToJson(ResTable{row, row}))},
    };
    for (const auto& [table, damaged] : damages) {
        const std::string intact = *engine::ReadFile(m_package.Path() + "/" + table);
        m_package.Write(table, damaged);
        EXPECT_THAT([this] { Play(std::string(kStart) + kArrive); },
                    testing::ThrowsMessage<std::exception>(
                        testing::HasSubstr(std::string("The package table ") + table + " is missing or damaged")));
        TakeLog(LogLevel::Error);
        m_package.Write(table, intact);
        Play("restart");
    }
    ExpectUpdateToWork();
}

struct SlowServer {
    const char* path;
    Delivery delivery;
    std::string script;
    const char* logged;
};

class SlowServerTest : public HotUpdateTest, public testing::WithParamInterface<SlowServer> {};

TEST_P(SlowServerTest, HoldsTheTitleUpForSecondsOnly) {
    const SlowServer& server = GetParam();
    // Longer, so that the drip alone would take minutes.
    Override(server.path, {{.body = Served(server.path) + std::string(1000, ' '), .delivery = server.delivery}});
    Play(server.script);
    EXPECT_EQ(Logged(server.logged), 1);
    ExpectOldVersion();
}

// The version table is asked for right after the tap, so its cases need no offer; the bundle comes
// after the offer and a press on Download.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlowServerTest,
    testing::Values(
        SlowServer{"/Version.txt", Delivery::Mute, std::string(kStart) + kArrive, "四、读取服务器“版本表”错误"},
        SlowServer{"/Version.txt", Delivery::Drip, std::string(kStart) + kArrive, "四、读取服务器“版本表”错误"},
        SlowServer{kBundle, Delivery::Stall, std::string(kOffer) + kDownload + kArrive, "六、服务器下载完成，错误：1"},
        SlowServer{kBundle, Delivery::Drip, std::string(kOffer) + kDownload + kArrive, "六、服务器下载完成，错误：1"}));

TEST_F(HotUpdateTest, ABundleThatThePackageFailedToGiveComesFromTheServer) {
    fs::remove(m_package.Path() + kBundle);
    Override("/ResInfoJson.txt", {{*engine::ReadFile(m_package.Path() + "/" + strResInfoTxt)}});
    Override(kBundle, {{m_oldBundle}});

    Play(kOffer);
    EXPECT_EQ(Logged("三、****拷贝资源错误:1"), 1);
    // A copy that failed leaves no version behind, so the package does not count as installed, and
    // the download fetches the bundle although the package's table lists it.
    EXPECT_EQ(StoredVersion(), 0);

    Play(std::string(kDownload) + kArrive);
    EXPECT_EQ(Stored("TextEffect.assetbundle"), m_oldBundle);
}

TEST_F(HotUpdateTest, AFolderThatTakesNoTableStillLeadsIntoTheGame) {
    // Where the package's table is to go, nothing can be written.
    fs::create_directories(m_dataDir.Path() + "/Android/" + strResInfoTxt);
    // A directory standing in the table's place makes the write fail even for root, whom
    // permissions would not stop.
    Play(std::string(kStart) + kArrive);
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(testing::HasSubstr("Cannot write"), "三、本地Persistent写入“资源表”错误"));
}

TEST_F(HotUpdateTest, AnUnreadableLocalTableIsRepairedOnlyOnce) {
    // The player has a version but no resource table, and the package's table is damaged, so the
    // repair cannot succeed. The log must show a single error and a single reading of the table,
    // not a loop.
    engine::WriteFileAtomically(m_dataDir.Path() + "/Android/" + strVersionTxt, TableFile(R"({"Version":1})"));
    m_package.Write(strResInfoTxt, "damaged");
    Play(kStart);
    support::StepUntilAnswered([&] { Play("wait 0.05"); });

    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("五、本地Persistent写入“资源表”错误"));
    EXPECT_EQ(Logged("读到Persistent资源表:"), 1);

    // No difference has been made, so the server's tables would vouch for bundles that were never fetched.
    HotFixManager::Instance().DownloadRes();
    Play(kArrive);
    EXPECT_EQ(StoredVersion(), 1);
}

TEST_F(HotUpdateTest, ABundleIsFetchedOnceAndServedAtOnceAfterwards) {
    m_settings.contentUrl.clear();
    Play(std::string(kStart) + kArrive);
    // Without its first nine bytes the archive does not open, while the next one opens but holds
    // no template: two ways to get no object.
    engine::WriteFileAtomically(m_dataDir.Path() + "/Android/Damaged.assetbundle", m_oldBundle.substr(9));
    engine::WriteFileAtomically(m_dataDir.Path() + "/Android/Bytes.assetbundle",
                                engine::AssetBundle::Pack({{"Bytes.bytes", "x"}}, "Bytes.bytes"));

    std::vector<std::string> heard;
    const auto ask = [&](const std::string& path) {
        const auto note = [&heard, path](const ObjectRef& copy) {
            heard.push_back(path + (copy && copy->Position() == Vec3(1, 2, 3) ? " placed" : " null"));
        };
        HotFixManager::Instance().ABLoadObjAsync(path, {1, 2, 3}, {}, nullptr, engine::Unowned(note));
    };
    for (const char* path : {"Effect/TextEffect", "TextEffect", "Damaged", "Bytes"}) ask(path);
    EXPECT_THAT(heard, ElementsAre());
    Play("wait 0.1");
    ask("Damaged");
    ask("Other/TextEffect");
    // The last part of the path names the bundle: Other/TextEffect finds the loaded one and is
    // answered before another frame. The plain TextEffect, asked for while the first was still
    // loading, gets no answer, nor does Damaged, whose second request logs no second error.
    EXPECT_THAT(heard, ElementsAre("Effect/TextEffect placed", "Bytes null", "Other/TextEffect placed"));
    Play("wait 0.1");
    EXPECT_EQ(Logged("加载资源出错:"), 1);
}

using OlderHotFixMonoTest = support::GameTest;

TEST_F(OlderHotFixMonoTest, ShowsTheSizeOnTheGivenPanelAndLeavesTheUpdateAlone) {
    const ObjectRef scene = Build(R"({"name": "Older", "children": [
        {"name": "Given", "HotFixMono": {"panelHotFix": "/Panel"}},
        {"name": "Bare", "HotFixMono": {}},
        {"name": "Panel", "active": false, "children": [{"name": "Text", "Text": {}}]}]})");
    Step();

    scene->Find<proDrav::HotFixMono>("Bare")->ShowPanelHotFix(8000);
    EXPECT_FALSE(scene->Find("Panel")->IsActive());
    scene->Find<proDrav::HotFixMono>("Given")->ShowPanelHotFix(8000);
    EXPECT_TRUE(scene->Find("Panel")->IsActive());
    // Eight size units make a KB, so 8000 show as 1000KB.
    EXPECT_EQ(scene->Find<engine::Text>("Panel/Text")->GetText(), "1000KB");

    // It never offered itself to the manager, so there is nothing to run an update on.
    scene->Find<proDrav::HotFixMono>("Given")->HotFixStart();
    Step();
    EXPECT_EQ(Logged("当前平台是:"), 0);
}

}  // namespace
