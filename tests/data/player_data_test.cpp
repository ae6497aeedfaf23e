/*
 * Checks what the player's data looks like after it is changed, stored and read again: balances,
 * progress, and role records kept as JSON files. Tests write through the data and progress
 * objects, then look at the preferences, at the files, or at the values that come back after
 * Restart, which drops what was held in memory. The later tests hand the game files that it cannot
 * use: damaged ones are set aside and replaced, while one that the system will not open switches
 * saving off until the next restart.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "data/const.h"
#include "data/json_save_opera.h"
#include "engine/core/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_unit.h"
#include "support/as_any_user.h"
#include "support/data_test.h"

namespace proDrav {
namespace {

namespace Prefs = engine::Prefs;
using testing::ElementsAre;
using PlayerDataTest = support::DataTest;

TEST_F(PlayerDataTest, ASpendNeverExceedsTheBalanceAndEveryAttemptIsAnnounced) {
    std::vector<std::string> gold;
    std::vector<int> diamonds;
    const DataManager::MyMoneyChange onGold = engine::Unowned([&](const std::string& text) { gold.push_back(text); });
    Data().RegisterMoneyChange(onGold);
    Data().RegisterMoneyChange(onGold);
    Data().RegisterParameter1Change(engine::Unowned([&](int balance) { diamonds.push_back(balance); }));

    Data().SetGold(99);
    EXPECT_FALSE(Data().IncomeExpensesMoney(-100));
    // INT_MIN has no positive counterpart in an int, so a check that negates the amount would
    // overflow.
    EXPECT_FALSE(Data().IncomeExpensesMoney(INT_MIN));
    EXPECT_TRUE(Data().IncomeExpensesMoney(-99));
    EXPECT_TRUE(Data().IncomeExpensesMoney(15000));
    Data().UnregisterMoneyChange(onGold);
    // Adding this to 15000 would overflow; the balance stops at INT_MAX instead, as the restart
    // below confirms.
    EXPECT_TRUE(Data().IncomeExpensesMoney(INT_MAX));
    Data().SetParameter1(4);
    EXPECT_FALSE(Data().IncomeExpensesParameter2(-1));
    EXPECT_TRUE(Data().IncomeExpensesParameter1(-3));

    // The two refused spends announce the unchanged 99, and SetGold announces nothing. The last
    // income is missing because the callback was removed before it.
    EXPECT_THAT(gold, ElementsAre("99", "99", "0", "1.5W"));
    EXPECT_THAT(diamonds, ElementsAre(4, 1));
    Restart();
    EXPECT_EQ(Data().GetGold(), INT_MAX);
    EXPECT_EQ(Data().GetParameter1(), 1);
}

TEST_F(PlayerDataTest, AChangeMadeByAListenerIsTheOneThatIsStored) {
    Data().RegisterParameter1Change([](int balance) {
        // The test for 5 keeps the nested change from setting off another. The outer change to 5
        // must not be stored after the inner one has stored 3.
        if (balance == 5) Data().IncomeExpensesParameter1(-2);
    });
    Data().IncomeExpensesParameter1(5);
    EXPECT_EQ(Prefs::GetInt("MyParameter1"), 3);
}

TEST(PlayerTextTest, AmountsAndTimesAreShortened) {
    // W stands for ten thousand and Y for a hundred million. Two decimals are kept, with ties
    // going to the even digit: 1.125 gives 1.12 and 1.375 gives 1.38. 99999999 would round to
    // 10000W and so moves up to 1Y. Negative amounts are not shortened.
    const std::pair<int, const char*> cases[] = {{9999, "9999"},   {-20000, "-20000"},  {10005, "1W"},
                                                 {11250, "1.12W"}, {13750, "1.38W"},    {99990000, "9999W"},
                                                 {99999999, "1Y"}, {123456789, "1.23Y"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(DataManager::CountStringGold(amount), text);
    EXPECT_EQ(Const::StringForTime(75), "01:15");
    EXPECT_EQ(Const::StringForTime(6000), "100:00");
}

TEST_F(PlayerDataTest, ProgressIsStoredUnderItsKeysAndSurvivesARestart) {
    Progress().AddPropCount(RolePropsType::FlyArrow, 2);
    Progress().AddPropCount(RolePropsType::Shield, -5);
    // The second addition would overflow, so the count stays at INT_MAX; a count that would fall
    // below zero, as for the shield, stops at 0.
    for (int times = 0; times < 2; ++times) Progress().AddPropCount(RolePropsType::EggTick, INT_MAX);
    for (const int skin : {3005, 3002, 3005}) Progress().AddRoleSkin(skin);
    for (const int index : {7, 0, 1}) Progress().SetInfiniteShopBuyIndex(index);
    for (const int count : {4, 0, 2}) Progress().AddSpecialCount(1, count);
    for (const int points : {120, -3, 5}) Progress().SetSectionScore(points);
    Progress().SetAutoRefreshNormalTime(5'000'000'000);
    Progress().SetSectionCurUpExp("Personal", -4);
    Progress().SetGameSetting(GameSetting::Shark, 0);
    Restart();

    // The repeated 3005 is dropped and the order of first adding kept. FlyArrow reads 5 after
    // adding 2, so it starts from 3.
    const std::pair<const char*, const char*> stored[] = {{"FlyArrow", "5"},
                                                          {"Shield", "0"},
                                                          {"EggTick", "2147483647"},
                                                          {"Skin", "3005,3002"},
                                                          {"InfiniteShopBuyIndex", "9"},
                                                          {"SkinSpecialCount", "2"},
                                                          {"SectionScroe", "5"},
                                                          {"SectionCurUpExp_Personal", "-4"},
                                                          {"Shark", "0"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetString(key), value) << key;
    EXPECT_EQ(Progress().GetAutoRefreshNormalTime(), 5'000'000'000);
    EXPECT_EQ(Progress().GetSpecialCount(2), -1);
}

TEST_F(PlayerDataTest, ARecordIsAnnouncedAsSavedOnceItsFrameIsCommitted) {
    const std::string announced = "SaveDataPath:" + m_dataDir.Path() + "/Announced.json";
    {
        // While this unit is open the write is held back; its end commits the frame, and only then
        // may the path be logged.
        const engine::SaveUnit frame;
        JsonDataManager::Instance().SaveByJson(RoleAttribute{}, "Announced");
        EXPECT_EQ(Logged(announced), 0);
    }
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::Contains(announced));
}

TEST_F(PlayerDataTest, StoredNonsenseReadsAsTheNearestSense) {
    Prefs::SetString("Skin", "3001,x,,3004");
    Prefs::SetString("AutoRefreshNormalShopTime", "soon");
    Prefs::SetInt("CharacterIndex", 6);
    Prefs::SetInt("BombIndex", -1);
    m_dataDir.Write("UserIdRoleAttribute_1000.json", R"({"ID":1000,"CurLevel":9})");
    m_dataDir.Write("UserIdRoleAttribute_1012.json", R"({"ID":1012,"CurLevel":-2})");

    EXPECT_THAT(Progress().GetRoleHasSkin(), ElementsAre(3001, 3004));
    EXPECT_EQ(Progress().GetAutoRefreshNormalTime(), 0);
    EXPECT_EQ(Progress().GetCharacterIndex(), 5);
    EXPECT_EQ(Progress().GetBombIndex(), 0);
    // A role has levels 0 to 5 and its data IDs follow on from the base ID. Level 9 is cut to 5,
    // so 1000 gives 1005; level -2 is raised to 0, so 1012 stays 1012.
    EXPECT_EQ(Data().GameData().GetCharacterData(0)->ID, 1005);
    EXPECT_EQ(Data().GameData().GetCharacterData(2)->ID, 1012);
    EXPECT_EQ(Data().GameData().GetCharacterLevel0Data(0)->ID, 1000);
    EXPECT_EQ(Data().GameData().GetCharacterData(6), nullptr);
    EXPECT_EQ(Data().GameData().GetRoleData(1030, 7).ID, 1035);
}

TEST_F(PlayerDataTest, ARoleRecordIsCachedAndWrittenOnEveryUpdate) {
    const std::string file = m_dataDir.Path() + "/UserIdRoleAttribute_1006.json";
    // The first read of this role creates its file. The reference points into the cache, so it
    // shows the update made further down.
    const RoleAttribute& cached = Progress().GetRoleAttribute(1006);
    EXPECT_TRUE(engine::FileExists(file));

    RoleAttribute changed = cached;
    changed.CurLevel = 2;
    changed.CurDebris = 7;
    Progress().UpdateRoleAttribute(1006, changed);
    EXPECT_EQ(cached.CurDebris, 7);
    EXPECT_EQ(engine::ReadFile(file), R"({"ID":1006,"CurLevel":2,"CurDebris":7})");
    Restart();
    EXPECT_EQ(Data().GameData().GetCharacterData(1)->ID, 1008);
}

TEST_F(PlayerDataTest, ARecordWithoutAnInitialValueIsWrittenOnlyWhenAskedFor) {
    const std::string file = m_dataDir.Path() + "/UserIdTaskSave_x.json";
    auto& store = JsonSaveOpera::Instance();
    // No record is held for this key yet, so there is nothing to write. Neither an initial value
    // of nothing nor a null update may create the file.
    store.UpdateSaveJsonData<TaskSave>("x");
    store.GetJsonSaveData<TaskSave>("x", [] { return std::nullopt; });
    store.UpdateDataCacheJson<TaskSave>(nullptr, "x");
    EXPECT_FALSE(engine::FileExists(file));
    store.UpdateSaveJsonData<TaskSave>("x");
    EXPECT_EQ(engine::ReadFile(file), R"({"TaskSaveItems":[]})");
}

TEST_F(PlayerDataTest, ARecordThatDoesNotReadIsSetAsideAndStartsAfresh) {
    int role = 0;
    // An empty file, one cut off midway, a JSON value that is no object and a field of the wrong
    // type. Each goes to another role, because a role read once is served from the cache.
    for (const char* damaged : {"", R"({"ID":1006,"CurLe)", "[1]", R"({"CurLevel":"high"})"}) {
        const int id = RoleIdOf(role++);
        const std::string file = m_dataDir.Write(fmt::format("UserIdRoleAttribute_{}.json", id), damaged);
        EXPECT_EQ(Progress().GetRoleAttribute(id).ID, id);
        EXPECT_EQ(engine::ReadFile(file + ".damaged"), damaged);
    }
    // Far too large to be read whole, as a damaged file system can leave one.
    const std::string huge = m_dataDir.Write(fmt::format("UserIdRoleAttribute_{}.json", RoleIdOf(role)), "");
    std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
    EXPECT_EQ(Progress().GetRoleAttribute(RoleIdOf(role)).CurLevel, 0);
    EXPECT_TRUE(engine::FileExists(huge + ".damaged"));
    EXPECT_EQ(Logged("set aside"), role + 1);
    EXPECT_EQ(Logged("will not be saved"), 0);
}

TEST_F(PlayerDataTest, ASavedFileThatTheSystemRefusesForGoodIsLeftAsItIsNamedAndNothingIsSavedOverIt) {
    const std::string kept = R"({"ID":1006,"CurLevel":3,"CurDebris":0})";
    const std::string file = m_dataDir.Path() + "/UserIdRoleAttribute_1006.json";
    const std::string store = m_dataDir.Path() + "/prefs.db";
    struct Refusal {
        const char* name;
        std::string path;
        std::function<void()> make;
        engine::SaveFault fault;
    };
    const Refusal refusals[] = {
        // As another user leaves a record that it saved, for its owner alone.
        {"no access", file, [&] { chmod(m_dataDir.Write("UserIdRoleAttribute_1006.json", kept).c_str(), 0); },
         engine::SaveFault::kNoAccess},
        {"a link that loops", file, [&file] { std::filesystem::create_symlink(file, file); },
         engine::SaveFault::kDiskError},
        {"a store without access", store, [&store] { chmod(store.c_str(), 0); }, engine::SaveFault::kNoAccess},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // 5 is the last gold saved before the refusal; the 6 set later must not reach the store.
        Data().SetGold(5);
        refusal.make();
        {
            // The superuser can open a file whatever its mode, so the refusal needs the restart
            // and the first read to run as an ordinary user.
            const support::AsAnyUser asAnyUser;
            Restart();
            EXPECT_EQ(Progress().GetRoleAttribute(1006).CurLevel, 0);
        }
        EXPECT_FALSE(Prefs::IsSaving());
        EXPECT_EQ(Prefs::Unreadable(), (engine::UnreadableFile{refusal.path, refusal.fault}));
        RoleAttribute role = Progress().GetRoleAttribute(1006);
        role.CurLevel = 1;
        Progress().UpdateRoleAttribute(1006, role);
        Data().SetGold(6);

        Restart();
        EXPECT_EQ(Prefs::GetInt("MyMoney"), 5);
        // symlink_status looks at the link itself; following a link that loops would fail.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(refusal.path + ".damaged")));
        if (refusal.path == store) {
            chmod(store.c_str(), 0600);
        } else if (std::filesystem::is_symlink(file)) {
            std::filesystem::remove(file);
        } else {
            EXPECT_EQ(engine::ReadFile(file), kept);
            EXPECT_EQ(Progress().GetRoleAttribute(1006).CurLevel, 3) << "once the player can read it";
            std::filesystem::remove(file);
        }
        Restart();
    }
    EXPECT_EQ(Logged("set aside"), 0);
    EXPECT_EQ(Logged("will not be saved"), 3);
}

TEST_F(PlayerDataTest, ARecordThatCannotBeReadForWantOfDescriptorsIsLeftAsItIsAndNothingIsSavedOverIt) {
    const std::string file =
        m_dataDir.Write("UserIdRoleAttribute_1006.json", R"({"ID":1006,"CurLevel":3,"CurDebris":0})");
    Data().SetGold(5);
    Restart();
    // Another record is read first: the sanitizers check a type once, with descriptors of their own.
    Progress().GetRoleAttribute(RoleIdOf(2));
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit drops to 0. With the hard limit left alone, it can be raised again
    // without special rights; files already open go on working.
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    EXPECT_EQ(Progress().GetRoleAttribute(1006).CurLevel, 0);
    setrlimit(RLIMIT_NOFILE, &limit);
    // The limit is back by now, yet saving must stay off until the restart, since the record in
    // memory is a fresh one that would overwrite the real one.
    Data().SetGold(6);
    Progress().AddPropCount(RolePropsType::Shield, 1);
    EXPECT_EQ(Logged("will not be saved"), 1);

    Restart();
    EXPECT_EQ(Progress().GetRoleAttribute(1006).CurLevel, 3);
    EXPECT_EQ(Prefs::GetInt("MyMoney"), 5);
    EXPECT_FALSE(engine::FileExists(file + ".damaged"));
}

}  // namespace
}  // namespace proDrav
