/*
 * Advances a staged match by its clock and checks when props reach the floor, who takes them and
 * what becomes of the taken ones. Both tests judge by the dictionary of props, keyed by cell.
 * Stage comes first, as the later calls act on its map.
 */
#include "battle/map/map_grid.h"
#include "battle/map/props_base.h"
#include "engine/scene/scene_object.h"
#include "support/match_test.h"

namespace proDrav {
namespace {

using PropsTest = support::MatchTest;

constexpr float kSpawnPeriod = 5;
constexpr float kLanding = 2;

TEST_F(PropsTest, OnceTheBattleIsOnAPropLandsOnTheFloorEveryFiveSecondsUntilGameOver) {
    Stage({"#x*m#x*m",  //
           "x#*mx#*m",  //
           "........"});
    Main().StopAllAI();
    Main().SetGameStep(GameStep::StartBattleGame);
    const auto landed = [] { return Main().GetDicMapProps().size(); };

    // The first check falls at 1.9 s and the second at 2.1 s. One period more makes 7.1 s, just
    // past the second landing at 7 s.
    Wait(kLanding - 0.1f);
    EXPECT_EQ(landed(), 0) << "the place is marked first";
    Wait(0.2f);
    EXPECT_EQ(landed(), 1);
    Wait(kSpawnPeriod);
    EXPECT_EQ(landed(), 2);
    for (const auto& [pos, prop] : Main().GetDicMapProps()) {
        EXPECT_EQ(Main().GetArrMapData()->At(pos)->groupType, NodeGroupType::Not) << pos.x << ", " << pos.z;
    }

    Main().GameOver();
    Wait(3 * kSpawnPeriod);
    EXPECT_EQ(landed(), 2);
}

TEST_F(PropsTest, OnlyACharacterInPlayTakesAPropAndATakenOneIsUsedAgain) {
    Stage({"......"});
    Main().TryCreateProps({2, 0}, ScreenPropsType::SpeedNormal);
    Blast(Put(2, {1, 0}), Who(0));
    Put(2, {2, 0});
    Step();
    EXPECT_TRUE(Main().GetDicMapProps().contains({2, 0})) << "a bubble takes nothing";

    const std::size_t made = Find("Map0/ToolsGroup")->ChildCount();
    const int speed = Who(3).IntOriginSpeed;
    Put(3, {2, 0});
    Step();
    EXPECT_FALSE(Main().GetDicMapProps().contains({2, 0}));
    EXPECT_EQ(Who(3).IntOriginSpeed, speed + 1);

    Main().TryCreateProps({5, 0}, ScreenPropsType::SpeedNormal);
    Step();
    // The count was taken before the pick-up, so a new object here would raise it.
    EXPECT_EQ(Find("Map0/ToolsGroup")->ChildCount(), made);
    EXPECT_TRUE(Main().GetDicMapProps().contains({5, 0}));
}

}  // namespace
}  // namespace proDrav
