/*
 * Soaks the game in two ways, with a round's number as the seed for its choices. SoakMatches sets
 * up a player, a pattern and a map, plays the match out and checks the way back. SoakGestures
 * first gives the player a past in a run of its own, then lets a Monkey loose on a second run over
 * the same data folder and looks for findings after each gesture. Both end by finding the way to
 * the lobby and checking that it is calm, and both print figures.
 */
#include <algorithm>
#include <limits>
#include <sstream>

#include "data/bin_data_reader.h"
#include "data/data_manager.h"
#include "drive/object_path.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "soak/monkey.h"
#include "soak/rounds.h"
#include "soak/way_home.h"
#include "support/match_test.h"
#include "support/tutorial.h"
#include "systems/rewards.h"
#include "ui/developer/panel_test.h"
#include "ui/framework/ui_manager.h"

namespace soak {
namespace {

using namespace proDrav;
using engine::LogLevel;
namespace Prefs = engine::Prefs;

constexpr int kGesturesInARound = 500;
// Rounds 0, 7, 14 and so on draw.
constexpr int kRoundsToADrawnOne = 7;
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kPatternCount = 4;

/// What a video that answers twice, the debug keys and bad maps in the editor log. Any other error is a finding.
constexpr std::string_view kFairErrors[] = {"Android 重复调用", "空格有预设", "No match starts",
                                            "数据长度与标识长度不匹配"};

// The items whose counts ExpectNoDebts checks and MakeVeteran grants. Both ends of the id range
// are included, and the roles follow under their own ids.
std::vector<int> CountedItems() {
    std::vector<int> items;
    for (int id = ToId(RolePropsType::SelfHelpNeedle); id <= ToId(RolePropsType::EggTick); ++id) items.push_back(id);
    for (int role = 0; role < kRoleCount; ++role) items.push_back(RoleIdOf(role));
    return items;
}

void MakeVeteran(int ofEachItem) {
    Prefs::SetInt("MyBest", 1);
    support::FinishTutorial();
    for (const int item : CountedItems()) GrantReward(item, ofEachItem);
}

/// As an old version, or a player with an editor, might leave the store.
void Tamper(Dice& dice) {
    constexpr const char* kKeys[] = {"CharacterIndex",
                                     "BombIndex",
                                     "Skin",
                                     "CurUseSkin",
                                     "SkinLuckyCount",
                                     "MaxLevelRoleID",
                                     "EggSpecialCount",
                                     "CurPlayExp",
                                     "CurPlayLevel",
                                     "InfiniteShopBuyIndex",
                                     "BoxProgress",
                                     "SkinSpecialCount",
                                     "SectionScroe",
                                     "SignDay",
                                     "AutoRefreshNormalShopTime",
                                     "Standard",
                                     "Personal",
                                     "FreeEggTime",
                                     "Task_curWeek",
                                     "SectionCurUpExp_Standard",
                                     "SectionCurUpExp_Personal",
                                     "Task_KeyDayProgress",
                                     "Task_KeyWeekProgress"};
    // Among these are the limits of 32-bit and 64-bit integers, an empty text and a list where a
    // single number may be expected.
    constexpr const char* kValues[] = {"-1", "-2147483648", "2147483647", "9223372036854775807", "-9223372036854775808",
                                       "",   "7,x,-3,3999", "4999"};
    for (const char* key : kKeys) {
        // Each key has an even chance, so about half keep what they had and damaged values meet
        // sound ones.
        if (dice.OnceIn(2)) Prefs::SetString(key, dice.OneOf(kValues));
    }
}

/// The ways in which a round's player may have lived so far.
constexpr void (*kPasts[])(Dice&) = {
    [](Dice&) { MakeVeteran(5000); },
    [](Dice&) {},
    [](Dice& dice) {
        // The tampering comes second, so that no grant can write over the damage.
        MakeVeteran(5000);
        Tamper(dice);
    },
    [](Dice&) { MakeVeteran(0); },
    [](Dice&) { MakeVeteran(kMost); },
};

void ExpectNoDebts() {
    // The player's data is only up from the main scene's first frame on.
    if (engine::Scene::Current().Name() != "MainScene") return;
    for (const int item : CountedItems()) EXPECT_GE(OwnedCount(item), 0) << "item " << item;
}

/// Whatever led there, the lobby has no match behind it.
void ExpectCalmLobby() {
    EXPECT_TRUE(Main().ListAllChatacter.empty());
    EXPECT_EQ(engine::Time::Scale(), 1);
    ExpectNoDebts();
}

std::string WholeScreen() { return drive::DescribeTree(*engine::Scene::Current().Find("Canvas")); }

class SoakMatches : public support::MatchTest {};

TEST_F(SoakMatches, EveryMatchEndsAndLeadsBackToTheLobby) {
    for (const std::uint32_t round : Rounds(2)) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // The seed has to be set before Restart, which begins the run that uses it.
        m_settings.seed = round;
        Restart();
        Dice dice(round);
        Prefs::DeleteAll();
        MakeVeteran(dice.Below(20));
        Progress().SetCharacterIndex(dice.Below(kRoleCount));
        Progress().SetBombIndex(dice.Below(kSkinCount));
        const int role = RoleIdOf(Progress().GetCharacterIndex());
        Progress().GetRoleAttribute(role).CurLevel = 1 + dice.Below(PlayDataManager::MaxLevel);

        const auto& maps = Tables().GetMapGreateDataList();
        // The pattern changes with each round and the map after every four, so each map is played
        // in all patterns before the next. Round 9 plays pattern 1 on map 2, and the map index
        // wraps round at the end of the table.
        Main().SetGamePattern(static_cast<GamePattern>(round % kPatternCount));
        Main().TestSetMapData(maps[round / kPatternCount % maps.size()].MapData);
        const support::MatchRecord match = PlayOut();

        ASSERT_TRUE(FindWayToLobby(dice, [this] { Step(); })) << WholeScreen();
        ExpectCalmLobby();
        // Unlike in the gesture rounds, no error counts as fair here.
        EXPECT_EQ(TakeLog(LogLevel::Error), std::vector<std::string>());
        EXPECT_EQ(TakeLog(LogLevel::Exception), std::vector<std::string>());
        TakeLog(LogLevel::Info);
        PrintFigure("matches", 1);
        PrintFigure("match_frames", match.frames);
    }
}

class SoakGestures : public support::SandboxTest {
protected:
    void PlayRound(std::uint32_t round) {
        // Locals are destroyed in reverse order, so this outlives both the past run and the
        // driver, which get its path through m_settings.
        const support::TempDir dataDir;
        m_settings.dataDir = dataDir.Path();
        m_settings.seed = round;
        m_settings.width = 320;
        m_settings.height = 154;
        Dice dice(round);
        {
            // This run ends with the block, before the driver starts on the same folder. The five
            // pasts take turns: round 7 gets number 2, the veteran with a tampered store.
            const engine::Run past(m_settings);
            kPasts[round % std::size(kPasts)](dice);
        }

        std::ostringstream unused;
        drive::Driver driver(m_settings, unused);
        // Starts each round on the same date, or replaying it on another day could go differently.
        // The monkey's clock jumps count from here.
        engine::WallClock::Set(support::kFirstDate.ToUnixSeconds());
        Monkey monkey(driver, round, round % kRoundsToADrawnOne == 0);
        for (int gesture = 0; gesture < kGesturesInARound; ++gesture) {
            monkey.Act();
            ExpectNoDebts();
            // Checking after each gesture ties a finding to the one that caused it. A failure here
            // leaves PlayRound only, so the test goes on with the next round, but this round's
            // presses are not added up.
            ASSERT_EQ(TakeFindings(), std::vector<std::string>()) << "gesture " << gesture << ", after\n"
                                                                  << monkey.Trail();
        }

        // No button opened it, and none closes it.
        UI().HidePanel<PanelTest>();
        ASSERT_TRUE(FindWayToLobby(dice, [&] { driver.Step(); })) << WholeScreen() << "after\n" << monkey.Trail();
        ExpectCalmLobby();
        // Catches what was logged on the way back, after the last gesture's check.
        EXPECT_EQ(TakeFindings(), std::vector<std::string>());
        PrintFigure("gestures", kGesturesInARound);
        // Sums the presses by panel: "PanelMain/BtnClassicGame" counts for "PanelMain".
        for (const auto& [control, presses] : monkey.Presses())
            m_presses[control.substr(0, control.find('/'))] += presses;
    }

    std::vector<std::string> TakeFindings() {
        TakeLog(LogLevel::Info);
        std::vector<std::string> findings = TakeLog(LogLevel::Error);
        for (const auto fair : kFairErrors)
            std::erase_if(findings, [&](auto& error) { return error.starts_with(fair); });
        // Exceptions join after the filter, so none of them is ever excused as fair.
        std::ranges::move(TakeLog(LogLevel::Exception), std::back_inserter(findings));
        return findings;
    }

    // Adds up over all the rounds of the test, whereas each Monkey counts only its own.
    std::map<std::string, int> m_presses;
};

TEST_F(SoakGestures, NothingThatAPlayerDoesBreaksTheGame) {
    engine::SetLogEcho(LogLevel::Exception);
    for (const std::uint32_t round : Rounds(3)) {
        SCOPED_TRACE(fmt::format("round {}", round));
        PlayRound(round);
    }
    for (const auto& [screen, presses] : m_presses) PrintFigure("presses_on_" + screen, presses);
}

}  // namespace
}  // namespace soak
