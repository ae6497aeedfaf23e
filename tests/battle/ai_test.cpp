/*
 * Tests the computer players in two ways. The planning tests give a SingleAICore a staged map, ask
 * for one strategy and compare the queue of steps, which PlanOf writes as text, without anyone
 * moving. The other tests let characters act in a running match, advance time with Wait and stop
 * or resume the computer players with the keys W and E. Both kinds work on the map held by Main(),
 * so Stage or Enter has to come first. In a staged map the last string is row z = 0.
 */
#include "battle/ai/ai_near_strategy.h"
#include "battle/ai/single_ai_handle.h"
#include "engine/scene/scene_object.h"
#include "support/match_test.h"

namespace proDravCore {
namespace {

using proDrav::CharacterAnim;
using proDrav::Main;

class AITest : public support::MatchTest {
protected:
    /// A mind of the test's own, standing on the staged map.
    SingleAICore CoreAt(NodePos pos) {
        SingleAICore core;
        core.Init();
        // The core shares the map with the match, so a cell that a test changes through ArrMap
        // counts in the next plan.
        core.ArrMap = Main().GetArrMapData();
        core.MyNodePos = pos;
        // The callback does nothing, so danger is what a test writes into ListPublicDanger.
        core.RegisterPublicDangerNode([] {});
        return core;
    }

    /// "1,0 2,0! fail": the cells to walk to, with a mark where a bomb goes.
    static std::string PlanOf(SingleAICore& core, AIState strategy) {
        // Drops the targets of an earlier plan, so a test can ask one core for several plans in a
        // row.
        core.ClearAllTargetNode();
        core.BeginStrategy(strategy);
        std::string plan;
        for (const AIBehaviourInfo& step : core.Queue()) {
            if (!plan.empty()) plan += ' ';
            if (step.mapPos) plan += fmt::format("{},{}", step.mapPos->m_nodePos.x, step.mapPos->m_nodePos.z);
            // A bomb step without a cell gives a bare "!": the bomb goes where the core already
            // stands.
            if (step.BH == AIBehaviour::Bomb) plan += '!';
            if (step.IsFailure()) plan += "fail";
        }
        return plan;
    }

    /// A second driver for the player's character, which the test can tick by hand.
    proDrav::SingleAIHandle& DrivePlayerFrom(NodePos pos) {
        Put(0, pos).RealSpeed = 0.2f;
        m_driver.SetCharacter(Who(0));
        m_driver.Init();
        m_driver.SetMyNodePos(pos);
        return m_driver;
    }

    // Lives as long as the test, since DrivePlayerFrom hands out a reference to it.
    proDrav::SingleAIHandle m_driver;
};

TEST_F(AITest, PathsTakeDiagonalsButCutNoCorner) {
    Stage({"....#.",  //
           "....#.",  //
           "....#."});
    SingleAICore core = CoreAt({0, 0});
    const auto pathTo = [&](NodePos target) {
        core.TempTarget = target;
        return PlanOf(core, AIState::MoveToTargetLv1);
    };
    EXPECT_EQ(pathTo({2, 2}), "1,1 2,2");
    // The core's own cell, a block, a cell behind the wall and one off the map: each gives a
    // failure and no partial path.
    for (const NodePos unreachable : {NodePos{0, 0}, NodePos{4, 0}, NodePos{5, 0}, NodePos{-1, 0}}) {
        EXPECT_EQ(pathTo(unreachable), "fail");
    }
    // With the middle blocked, a diagonal from 0,1 to 1,2 would cut its corner, so the way takes
    // four straight steps.
    core.ArrMap->At({1, 1})->groupType = proDrav::NodeGroupType::Solid;
    EXPECT_EQ(pathTo({2, 2}), "0,1 0,2 1,2 2,2") << "of two equal ways, the one that starts upwards";
    EXPECT_EQ(core.ListBeHistory.size(), 5);
}

TEST_F(AITest, EveryFixedRouteEndsBesideItsBoxByUnbrokenSteps) {
    const std::string_view row = ".........";
    Stage({row, row, row, row, row, row, row, row, row});
    const NodePos centre{4, 4};
    SingleAICore core = CoreAt(centre);
    for (const NodePos offset : AINearStrategy::GetNearPos()) {
        // The pointer is used unchecked, so every offset must stay on the map: from the centre of
        // nine by nine cells that allows four in each direction.
        MapNode& box = *core.ArrMap->At(centre + offset);
        box.groupType = proDrav::NodeGroupType::Hollow;
        // The PlanOf call in this trace also makes the plan that the loop below checks. Without it
        // the queue would not belong to this box.
        SCOPED_TRACE(fmt::format("box at {},{}: {}", offset.x, offset.z, PlanOf(core, AIState::GatherFindLv1)));
        NodePos at = centre;
        for (const AIBehaviourInfo& step : core.Queue()) {
            const NodePos next = step.mapPos ? step.mapPos->m_nodePos : at;
            // A diagonal step changes both coordinates by one and still counts as unbroken.
            EXPECT_LE(std::max(std::abs(next.x - at.x), std::abs(next.z - at.z)), 1);
            at = next;
        }
        EXPECT_EQ(core.Queue().back().BH, AIBehaviour::Bomb);
        EXPECT_EQ(StepsBetween(at, box.m_nodePos), 1);
        // Clears the box again, so each route is planned with a single box on the map.
        box.groupType = proDrav::NodeGroupType::Not;
    }
}

TEST_F(AITest, GatheringPassesOverBoxesThatItCannotGetAt) {
    // The box at {3,2} is shut in by blocks on both sides and below, so the boxes at the two ends
    // of the bottom row are the ones to be had.
    Stage({"..#x#.",  //
           "...#..",  //
           "x....x"});
    SingleAICore core = CoreAt({3, 0});
    EXPECT_EQ(PlanOf(core, AIState::GatherFindLv1), "4,0!");
    EXPECT_EQ(PlanOf(core, AIState::GatherFindLv2), "4,0!");
    core.MyNodePos = {1, 0};
    EXPECT_EQ(PlanOf(core, AIState::GatherFindLv2), "!");
    // This strategy goes to the far box at {5,0}, although the one at {0,0} is right beside the
    // core.
    EXPECT_EQ(PlanOf(core, AIState::GatherFindInit), "2,0 3,0 4,0!");
    EXPECT_TRUE(core.ArrMap->At({5, 0})->IsWall());
}

TEST_F(AITest, AttacksAimAtTheNearestEnemyAndEscapesAtTheNearestSafety) {
    Stage({"........",  //
           "........"});
    SingleAICore core = CoreAt({1, 0});
    EXPECT_EQ(PlanOf(core, AIState::AttackLv2), "fail");
    core.ListEnemy = {{7, 1}, {3, 1}};
    // The enemy at {3,1} is chosen although {7,1} comes first in the list, so the order of the
    // list does not decide.
    EXPECT_EQ(PlanOf(core, AIState::AttackLv2), "2,1 3,1!");
    EXPECT_EQ(PlanOf(core, AIState::AttackLv3), "1,1!");
    EXPECT_EQ(PlanOf(core, AIState::AttackLv4), "fail");
    core.ListPublicDanger = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(PlanOf(core, AIState::AttackLv4), "2,0 3,0!");
    // Row 0 is dangerous from x = 0 to 3, so the cell straight above the core is the nearest way
    // out.
    EXPECT_EQ(PlanOf(core, AIState::EludeLv1), "1,1");
    core.ListEnemy = {{4, 0}};
    // The enemy is now in the core's own row, and the plan has no cell to walk to before the bomb.
    EXPECT_EQ(PlanOf(core, AIState::AttackLv3), "! fail");
}

TEST_F(AITest, AFailureMarkerDoesNotSwallowTheFirstStepOfAnEscape) {
    Stage({"#.####",  //
           "......"});
    proDrav::SingleAIHandle& driver = DrivePlayerFrom({0, 0});
    driver.StrategyHandle();  // There is no box to gather, so a marker is current.
    Who(0).PlaceBomb();
    Main().GetDangerNode();
    // If the first step were lost, the character would head straight for {1,1} and its z would
    // change at once.
    Wait(0.15f);
    EXPECT_EQ(Who(0).GetPos().z, 0) << "the way leads right first, and only then up";
    Wait(1.2f);
    EXPECT_EQ(Who(0).GetNodePos(), (NodePos{1, 1}));
}

TEST_F(AITest, CompletingAWaitThatWasGivenUpLeavesTheNewPlanWhole) {
    Stage({"......"});
    SingleAICore core = CoreAt({0, 0});
    core.BeginStrategy(AIState::WaitLv1);
    // A copy, because the next plan clears the queue that this step is in.
    const AIBehaviourInfo wait = core.Queue().front();
    core.TempTarget = {2, 0};
    EXPECT_EQ(PlanOf(core, AIState::MoveToTargetLv1), "1,0 2,0");
    core.BehaviourComplete(wait);
    // Finishing the old wait must not take a step off the front of the new plan, which still needs
    // both.
    EXPECT_EQ(core.Queue().size(), 2);
}

TEST_F(AITest, ABubbleDrawsThoseWhoAreLessThanFiveCellsAway) {
    for (const int distance : {4, 5}) {
        Stage({"........"});
        Blast(Put(0, {0, 0}), Who(2));
        Put(1, {distance, 0});
        Main().SetGameStep(proDrav::GameStep::StartBattleGame);
        Wait(0.4f);
        // Covers both rounds: from 4 cells away the character must have moved left, from 5 it must
        // not.
        EXPECT_EQ(Who(1).GetPos().x < static_cast<float>(distance), distance < 5);
    }
}

TEST_F(AITest, TheDebugKeysStopAndResumeEveryComputerPlayer) {
    Enter(proDrav::GamePattern::TeamSports);
    Wait(17);
    PressKey("W");
    const engine::Vec3 stoppedAt = Who(1).GetPos();
    Wait(5);
    EXPECT_EQ(Who(1).State, CharacterAnim::Immortal);
    EXPECT_EQ(Who(1).GetPos(), stoppedAt);
    PressKey("E");
    Wait(5);
    EXPECT_NE(Who(1).GetPos(), stoppedAt);
}

TEST_F(AITest, AStopKeepsABubbleOrADeathAndItsTimer) {
    using enum CharacterAnim;
    // A stop of a second outlasts neither timer; one of twelve outlasts both, which then act on resuming.
    for (const float stopSeconds : {1.f, 12.f}) {
        SCOPED_TRACE(stopSeconds);
        // The bubble and the dead character are at opposite ends, so that timers and not a touch
        // decide how each one ends.
        Stage({"................"});
        Blast(Put(1, {0, 0}), Who(2));
        proDrav::CharacterBase& dead = Put(3, {15, 0});
        Blast(dead, Who(0));
        dead.DieHandle();
        ASSERT_EQ(Who(1).State, Trapped);
        PressKey("W");
        ASSERT_EQ(Who(1).State, Immortal);
        Wait(stopSeconds);
        PressKey("E");
        const bool isLong = stopSeconds > 10;
        EXPECT_EQ(Who(1).State, isLong ? Save : Trapped);
        EXPECT_EQ(dead.State, isLong ? Save : Die);
        // After the long stop the way back has begun and needs a moment. After the short one the
        // rest of both timers must still run.
        Wait(isLong ? 1.f : 11.f);
        EXPECT_TRUE(Who(1).IsInPlay());
        EXPECT_TRUE(dead.IsInPlay());
        EXPECT_TRUE(dead.GetTranBox()->IsActive());
    }
}

TEST_F(AITest, AStopOnTheWayBackEndsInPlayAndOneInClassicalKeepsTheDeadDead) {
    Stage({"................"}, proDrav::GamePattern::Classical);
    proDrav::CharacterBase& freed = Put(1, {0, 0});
    Blast(freed, Who(2));
    // Starts the way back, so the stop catches this character between bubble and play.
    freed.FromHelpResurgence();
    proDrav::CharacterBase& dead = Put(3, {15, 0});
    Blast(dead, Who(0));
    dead.DieHandle();
    PressKey("W");
    Wait(12);
    PressKey("E");
    EXPECT_TRUE(freed.IsInPlay());
    Wait(10);
    // The stop and the wait after it together outlast the timer that brings characters back in the
    // other test, yet here the death is final.
    EXPECT_EQ(dead.State, CharacterAnim::Die);
    EXPECT_FALSE(dead.GetTranBox()->IsActive());
}

TEST_F(AITest, AHopLandsIntoTheStopItWasCaughtInAndAResumeLeavesAHopAlone) {
    using enum CharacterAnim;
    Stage({"......"});
    proDrav::CharacterBase& stopped = Who(1);
    proDrav::CharacterBase& free = Who(2);
    stopped.GetProps(proDrav::ScreenPropsType::Tortoise);
    PressKey("W");
    // A hop and a stop both show as Immortal, so the state alone cannot tell whether the end of
    // the hop has lifted the stop.
    Wait(1);
    EXPECT_EQ(stopped.State, Immortal) << "the hop has ended, the stop has not";
    PressKey("E");
    EXPECT_TRUE(stopped.IsInPlay() && stopped.IsRiding());

    free.GetProps(proDrav::ScreenPropsType::Tortoise);
    // Nobody is stopped at this point. A resume that simply put everyone back into play would end
    // the hop early.
    PressKey("E");
    EXPECT_EQ(free.State, Immortal);
    Wait(1);
    EXPECT_EQ(free.State, Ride);
}

TEST_F(AITest, ABubbleInABushIsStillSeenAfterAStop) {
    Stage({"*....."});
    proDrav::CharacterBase& trapped = Put(1, {0, 0});
    trapped.GetProps(proDrav::ScreenPropsType::TransparentCloak);
    Wait(2);
    Blast(trapped, Who(2));
    PressKey("W");
    Wait(4);  // The cloak runs out in the stop.
    // Bush and cloak are both reasons to hide. On resuming, the bubble must override the bush, and
    // the cloak that has run out must not come back.
    PressKey("E");
    EXPECT_EQ(trapped.State, CharacterAnim::Trapped);
    EXPECT_FALSE(trapped.IsTransparent());
    EXPECT_TRUE(trapped.GetAureole()->IsActive());
}

}  // namespace
}  // namespace proDravCore
