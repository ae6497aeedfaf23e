/*
 * Plays matches between computer players to the end and judges them by the record that PlayOut
 * returns. One suite goes through every map in each listed mode, one test compares runs by seed,
 * and one counts scene objects to see that a finished match is cleared away. Seed and data
 * directory go into the settings before Restart, so that the restarted game runs with them.
 */
#include "data/bin_data_reader.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "support/match_test.h"
#include "ui/battle/panel_game_over.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

using support::MatchRecord;
using WholeMatchTest = support::MatchTest;

/// A wait and then a run of rolls that lead nowhere make ten seconds now and then. Longer than this is being wedged.
constexpr float kLongestFairStandStill = 15;

// The object itself counts too, so a lone object without children gives 1.
int CountObjects(const engine::SceneObject& object) {
    int count = 1;
    for (const auto& child : object.ChildList()) count += CountObjects(*child);
    return count;
}

class EveryModeTest : public support::MatchTest, public testing::WithParamInterface<GamePattern> {};

TEST_P(EveryModeTest, PlaysOutSoundlyOnEveryMap) {
    MatchRecord sum;
    const int mapCount = static_cast<int>(Tables().GetMapGreateDataList().size());
    for (int map = 0; map < mapCount; ++map) {
        // Modes lie 100 apart, so no two share a seed with up to 100 maps: map 3 of mode 2 gets
        // 203.
        m_settings.seed = static_cast<std::uint32_t>(100 * static_cast<int>(GetParam()) + map);
        SCOPED_TRACE(fmt::format("map {}, seed {}", map, m_settings.seed));
        Restart();
        // The mode must stand before the map is set, because setting the map starts the match.
        Main().SetGamePattern(GetParam());
        Main().TestSetMapData(Tables().GetMapGreateData(map).MapData);

        const MatchRecord match = PlayOut();
        EXPECT_GT(match.brokenBoxes, 0);
        EXPECT_LT(match.longestStandStill, kLongestFairStandStill);
        sum.takenProps += match.takenProps;
        sum.traps += match.traps;
        sum.rescues += match.rescues;
        sum.kills += match.kills;
        sum.longestStandStill = std::max(sum.longestStandStill, match.longestStandStill);
    }
    // Taken props, traps and kills are judged over all the maps, since a single sound match may
    // lack one of them; the average must exceed one.
    EXPECT_GT(sum.takenProps, mapCount);
    EXPECT_GT(sum.traps, mapCount);
    EXPECT_GT(sum.kills, mapCount);
    // In Personal nobody has a team mate, so nobody can be rescued.
    EXPECT_EQ(sum.rescues > 0, GetParam() != GamePattern::Personal);
    EXPECT_EQ(TakeLog(engine::LogLevel::Error), std::vector<std::string>());
    fmt::print("Computer players, over {} matches: {} kills, {} rescues; longest stand-still {:.1f} s\n", mapCount,
               sum.kills, sum.rescues, sum.longestStandStill);
}

INSTANTIATE_TEST_SUITE_P(, EveryModeTest,
                         testing::Values(GamePattern::Standard, GamePattern::TeamSports, GamePattern::Classical,
                                         GamePattern::Personal),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

TEST_F(WholeMatchTest, OneSeedGivesOneOutcome) {
    const auto play = [this](std::uint32_t seed) {
        m_settings.seed = seed;
        // The items that the last match used up are stored.
        const support::TempDir dataDir;
        m_settings.dataDir = dataDir.Path();
        Restart();
        Enter(GamePattern::Standard);
        return PlayOut();
    };
    const MatchRecord first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8).fingerprint, first.fingerprint);
}

TEST_F(WholeMatchTest, NothingOfOneMatchIsLeftForTheNext) {
    const auto countWorld = [] {
        int count = 0;
        // The panels under Canvas are left out; the world beside it must return to its count.
        for (const auto& top : engine::Scene::Current().Root().ChildList()) {
            if (top->Name() != "Canvas") count += CountObjects(*top);
        }
        return count;
    };
    const int emptyWorld = countWorld();
    for (const GamePattern pattern : {GamePattern::Personal, GamePattern::Standard}) {
        Enter(pattern);
        EXPECT_GT(PlayOut().brokenBoxes, 0);
        UI().HidePanel<PanelGameOver>();
        Main().RemoveAtAll();
        Wait(4);
        EXPECT_EQ(countWorld(), emptyWorld);
        EXPECT_TRUE(Main().ListAllChatacter.empty());
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace proDrav
