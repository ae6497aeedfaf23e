// The targets for what the game keeps: tables, maps and saves.

#include "battle/characters/character_base.h"
#include "data/bin_data_reader.h"
#include "data/data_manager.h"
#include "data/tables/table_reader.h"
#include "data/tables/tables.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "fuzz/rig.h"
#include "fuzz/targets.h"
#include "support/random_player.h"
#include "systems/egg_system.h"
#include "systems/match_result.h"
#include "systems/rewards.h"
#include "systems/section_system.h"
#include "systems/settlement_system.h"
#include "systems/shop_system.h"
#include "systems/task_system.h"

namespace fuzz {
namespace {

using namespace proDrav;

/// Long enough for a first bomb to go off.
constexpr int kMatchFrames = 300;

// A bad header ends the reading early, and a TableReadError is an accepted end; any other
// exception escapes to the caller. Rows read before an error are still checked.
template <class Table>
void ReadAs(std::string_view bytes) {
    TableReader reader{std::string(bytes)};
    if (!reader.ReadHeader()) return;
    std::vector<RecordOf<Table>> rows;
    try {
        reader.ReadRows(rows);
    } catch (const TableReadError&) {
        // The one way in which reading may fail.
    }
    // A row must cost at least one byte, so 40 bytes may give at most 40 rows. This catches a
    // damaged row count that is simply believed.
    Require(rows.size() <= bytes.size(), "rows come out of nothing");
}

template <class... Table>
void ReadAsEach(std::string_view bytes) {
    (ReadAs<Table>(bytes), ...);
}

// Each line is "key=value", cut at the first '=', so "a=b=c" stores "b=c" under "a". Lines without
// '=' are skipped. Keys ending in ".json" become files and the others become preferences, so one
// input can fill both stores.
void Store(const Rig& rig, std::string_view lines) {
    for (const std::string& line : engine::Split(lines, '\n')) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        // The limit on length and the ban on slashes keep the file name valid and directly in the
        // data folder.
        const bool isFile = key.ends_with(".json") && key.size() < 64 && key.find('/') == std::string::npos;
        if (isFile) {
            rig.DataDir().Write(key, line.substr(equals + 1));
        } else {
            engine::Prefs::SetString(key, line.substr(equals + 1));
        }
    }
}

void GoShopping() {
    ShopSystem& shop = Data().GetSystem<ShopSystem>();
    for (const NormalShop& slot : shop.GetNormalShopList(RefreshType::Auto, false)) {
        // The reward is granted only if the payment goes through, so the saved balance decides
        // which slots are bought.
        if (TryPay(slot.MoneyType, ShopSystem::GetPrice(slot))) GrantReward(slot.BaseShop.Id, slot.BaseShop.Count);
    }
    // The time comes from the save, and a wild value could wrap round to a negative one.
    Require(Progress().GetAutoRefreshNormalTime() >= 0, "the time since the last refresh may overflow");
    shop.ChangeCurCanBuyInfiniteIndex(1);
    Require(!shop.GetInfiniteShopList().empty(), "the endless shop has ended");

    EggSystem& eggs = Data().GetSystem<EggSystem>();
    for (const EggType egg : {EggType::Egg, EggType::Skin}) {
        eggs.SaveReward(eggs.GetSpecialReward(egg));
        eggs.SaveReward(eggs.GetReward(egg));
    }
}

// The settlement is fed a default match result, so whatever varies here comes from the save and
// the tables.
void SettleMatch() {
    SettlementSystem settlement(Tables().GetPatternSettlementMsgList(), [] { return MatchResult(); });
    SectionSystem sections(Tables().GetPatternSectionList(), settlement);
    sections.SetScore({1, 0});
    sections.AddScore();
    Require(!sections.GetSectionName(sections.GetMaxSectionId()).empty(), "the best section is none");

    settlement.GetMoney(GamePattern::Standard);
    // Experience left after levelling must stay below one level's worth.
    Require(settlement.GetExp(GamePattern::Standard).exp < SettlementSystem::MaxLevelUpExp, "a level overflows");
    settlement.GetBoxProgress(GamePattern::Standard);

    TaskSystem& tasks = Data().GetSystem<TaskSystem>();
    tasks.UpdateDayTask(GameOtherType::TaskKillCount, 1);
    for (const auto group : {GameOtherType::DayTask, GameOtherType::WeekTask, GameOtherType::AchievementTask}) {
        tasks.GetList(group);
    }
}

}  // namespace

// The rig goes unused because reading tables needs no running game. The same bytes are tried as
// every row type.
void FuzzTables(Rig& /*rig*/, std::string_view bytes) {
    ReadAsEach<CharacterPropertyData, DataConfig_WeaponData, MapGreateData, PatternStandardInfo, PropsGenerate,
               PatternEgg, PatternProps, PatternShop, PatternSettlementMsg, PatternGame, PatternSection, PatternSign,
               PatternTask>(bytes);
}

void FuzzMaps(Rig& rig, std::string_view bytes) {
    rig.NeedGame();
    // The input's length picks the pattern, so 10 bytes always give pattern 2 and a case repeats
    // exactly.
    Main().SetGamePattern(static_cast<GamePattern>(bytes.size() % 4));
    Main().TestSetMapData(std::string(bytes));
    // A map that was refused leaves no player, and there is no match to play.
    if (!Main().GetPlayerCharacter()) return;

    // Delayed calls from setting up the map are dropped, since the match is started by hand in the
    // next line.
    Tools().RemoveAllDelay();
    Main().SetGameStep(GameStep::StartBattleGame);
    // The length is also the seed, so the same input leads to the same moves.
    support::RandomPlayer player(bytes.size());
    for (int frame = 0; frame < kMatchFrames; ++frame) {
        player.Play();
        rig.Step(1);
    }
    // Pending calls go first, so that none fires on objects the tear-down removes; the last step
    // completes it before the next input.
    Tools().RemoveAllDelay();
    Main().RemoveAtAll();
    rig.Step(1);
}

// The order matters: the bare start comes first, then the stored save, and only then does Init()
// read it. The checks ask that even a nonsensical save leaves a valid chosen role and a row for
// each role, which shopping and settling build on.
void FuzzSaves(Rig& rig, std::string_view bytes) {
    rig.StartBare();
    Store(rig, bytes);
    Data().Init();
    Require(Data().GameData().GetCharacterData(Progress().GetCharacterIndex()), "the chosen role is none");
    for (int role = 0; role < kRoleCount; ++role) {
        Require(Data().GameData().GetCharacterData(role), "a role has no row");
    }
    GoShopping();
    SettleMatch();
}

}  // namespace fuzz
