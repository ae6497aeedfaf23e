/*
 * Tests how characters move, ride, use props and skills, and pass through the states of bubble,
 * death and return, along with the camera that follows the player. Each test stages a map, places
 * characters with Put, traps them with Blast and lets time pass with Wait or Step. As Main() holds
 * one match for all characters, a helper or foe left on the wrong cell can change the outcome,
 * which is why some are moved away again. Many waits sit just before or just after a timer ends,
 * so they pin its length.
 */
#include <map>
#include <set>

#include "battle/map/props_base.h"
#include "battle/match/camera_bounds.h"
#include "battle/skills/skills_node_handle.h"
#include "data/data_manager.h"
#include "engine/core/frame_time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "framework/common_handle.h"
#include "framework/tools_manager.h"
#include "support/match_test.h"
#include "support/near.h"

namespace proDrav {
namespace {

using enum CharacterAnim;
using Prop = ScreenPropsType;
using Skill = RolePropsType;

const Vec3 kRightwards{1, 0, 0};

class CharactersTest : public support::MatchTest {
protected:
    /// Cells a second, measured over a few frames.
    float SpeedOf(const CharacterBase& character) {
        // One frame first, so that a change of direction or state takes effect before the
        // measuring starts.
        Step();
        const Vec3 from = character.GetPos();
        Step(6);
        // Six frames are a tenth of a second at sixty frames a second, hence the factor of ten.
        // Each call moves the match on by seven frames.
        return glm::distance(from, character.GetPos()) * 10;
    }

    static float FullSpeedOf(const CharacterBase& character) {
        // Half a cell a second for each speed level on top of one: level 5 gives 3.5. The cast
        // keeps the half.
        return 1 + static_cast<float>(character.IntOriginSpeed) / 2;
    }
    // Uses the player's skill and tells whether it went off.
    static bool Fire(Skill skill) { return Who(0).skills->DisplaySkills(skill); }
};

TEST_F(CharactersTest, ASlantingThumbRunsAlongAWallAtFullSpeed) {
    Stage({"#x#xx#x##x#x",  //
           "............"});
    CharacterBase& player = Put(0, {0, 0});
    // Leans more into the wall than along it. By its share of the direction x would get only about
    // 0.45 of the speed, but the wall must turn it all sideways.
    player.Move({1, 0, 2});
    Wait(0.3f);
    const float lane = player.GetPos().z;
    for (int frame = 0; frame < 180; ++frame) {
        const float x = player.GetPos().x;
        Step();
        ASSERT_NEAR(player.GetPos().x - x, FullSpeedOf(player) * engine::Time::kFrameSeconds, 1e-4f);
        // The blocks and boxes above alternate, and no joint between them may push the runner out
        // of its lane.
        ASSERT_NEAR(player.GetPos().z, lane, 1e-3f);
    }
}

TEST_F(CharactersTest, ARunnerSlipsIntoAGapFromEitherSide) {
    Stage({"###.###",  //
           "###.###",  //
           "......."});
    // Starts two cells to the left and two to the right of the gap at x = 3, leaning slightly
    // towards it, to show that neither side is favoured.
    for (const auto& [startX, lean] : {std::pair(1, 0.2f), std::pair(5, -0.2f)}) {
        Put(0, {startX, 0}).Move({lean, 0, 1});
        Wait(2);
        EXPECT_EQ(Who(0).GetNodePos(), (NodePos{3, 2}));
    }
}

TEST_F(CharactersTest, ARoughTurnNeverStallsOnTheCornerOfAGap) {
    Stage({"##x.###",  //
           "###.###",  //
           "......."});
    CharacterBase& player = Who(0);
    for (const auto& [offCentre, lean] : {std::pair(-0.45f, -0.08f), std::pair(0.49f, 0.0f), std::pair(0.4f, 0.25f)}) {
        SCOPED_TRACE(offCentre);
        player.Move({});
        Step();
        // Put takes whole cells, so the position is set directly to stand off the middle of the
        // gap by a part of a cell.
        player.GetTranBox()->SetPosition({3 + offCentre, 0, 0});
        Step();
        player.Move({lean, 0, 1});
        // Time for 1.6 cells at full speed. Getting past z = 1 leaves little to spare for sliding
        // round the corner.
        Wait(1.6f / FullSpeedOf(player));
        EXPECT_GT(player.GetPos().z, 1);
    }
}

TEST_F(CharactersTest, TheCameraSettlesOnARunnerAndStillShakes) {
    Stage({"........................................"});
    CharacterBase& player = Put(0, {8, 0});
    player.SwitchCameraFollow(true);
    player.Move(kRightwards);
    Wait(0.3f);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Checked in every frame, so a camera that lags behind or jitters fails even if it catches
        // up in the end.
        ASSERT_NEAR(Tools().GetCameraPos().x, player.GetPos().x, 1e-4f);
    }

    Blast(player, Who(2));
    Step(6);
    // Measured from where the camera would be without the shake. Half a cell of distance means
    // that it is still shaking after six frames.
    const Vec3 offset = Tools().GetCameraPos() - Vec3(player.GetPos().x, 23, 1);
    EXPECT_NEAR(glm::length(offset), 0.5f, 0.05f);
    Wait(1);
    EXPECT_NEAR(Tools().GetCameraPos().x, player.GetPos().x, 1e-4f);
}

TEST_F(CharactersTest, TheFallenPlayerSeesTheWholeMapWhereTheUsualSpotWouldCutOffItsSides) {
    const struct {
        int width, height;
        int columns, rows;
        // In the 4:3 cases x is the middle column: 9 for columns 0 to 18, 7 for 0 to 14. In the
        // wider windows it is the same 9.5 for every map.
        Vec3 camera;
        float size;
        /// The window's size when the match starts, where it is then resized to the one above.
        int startWidth = 0, startHeight = 0;
    } cases[] = {
        // At 4:3 the usual spot cuts off the left wall, and on a wide map the right one too. The labels over the top
        // row reach past the wall there.
        {800, 600, 19, 11, {9, 23, 5.125f}, 7.875f},
        {1024, 768, 15, 13, {7, 23, 6.125f}, 7.625f},
        {1024, 768, 15, 9, {7, 23, 4.125f}, 7.5f},
        {1024, 768, 15, 13, {7, 23, 6.125f}, 7.625f, 1280, 720},
        // From 3:2 on it shows the whole width of every map.
        {900, 600, 19, 11, {9.5f, 23, 5}, 7.5f},
        {1280, 720, 19, 11, {9.5f, 23, 5}, 7.5f},
        {1280, 615, 15, 13, {9.5f, 23, 5}, 7.5f},
        {2560, 1080, 15, 9, {9.5f, 23, 5}, 7.5f},
    };
    for (const auto& test : cases) {
        testing::Message trace;
        trace << test.width << 'x' << test.height << ", " << test.columns << 'x' << test.rows;
        if (test.startWidth) trace << ", started at " << test.startWidth << 'x' << test.startHeight;
        SCOPED_TRACE(trace);
        // A start size of 0 means that the window has its final size from the beginning.
        engine::Screen::Resize(test.startWidth ? test.startWidth : test.width,
                               test.startHeight ? test.startHeight : test.height);
        const std::string row(static_cast<std::size_t>(test.columns), '.');
        // The rows in the table include two that are not staged here. All the views point at the
        // same string, which has to live until Stage returns.
        Stage(std::vector<std::string_view>(static_cast<std::size_t>(test.rows) - 2, row));
        Main().SetGameStep(GameStep::StartBattleGame);
        Step();
        engine::Screen::Resize(test.width, test.height);
        const float playing = engine::Camera::Main()->OrthographicSize();
        Who(0).DieHandle();
        Wait(1.9f);
        EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), playing) << "while the character lies there";
        // Now 3.5 seconds after the death, when the camera has reached its place over the map.
        Wait(1.6f);
        EXPECT_TRUE(support::Near(Tools().GetCameraPos(), test.camera));
        EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), test.size);
        // Back in play, the camera follows the character again, from close by.
        Wait(5.5f);
        EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), CommonHandle::BattleScreenCamSize);
        EXPECT_TRUE(support::Near(Tools().GetCameraPos(), CameraBounds::OfMap().Over(Who(0).GetPos())));
    }
}

TEST_F(CharactersTest, TheJoystickCountsAgainAtEveryChangeOfState) {
    Stage({"...................."});
    CharacterBase& player = Put(0, {0, 0});
    // Goes through the joystick, unlike Move on the character, so the match remembers the
    // direction while states change.
    Main().PlayerMove(kRightwards);
    Blast(player, Who(2));
    EXPECT_NEAR(SpeedOf(player), 0.5f, 0.01f) << "a held finger only drifts the bubble";

    player.FromHelpResurgence();
    // Let go during the way out, when the character cannot move. The old direction must not come
    // back when play goes on.
    Main().PlayerMove({});
    Wait(0.6f);
    EXPECT_EQ(player.State, Idle);
    EXPECT_EQ(SpeedOf(player), 0) << "the finger was lifted on the way out";

    Main().PlayerMove(kRightwards);
    player.GetProps(Prop::Bird);
    // The hop onto the mount stands still although the finger is held.
    EXPECT_EQ(SpeedOf(player), 0);
    Wait(0.5f);
    EXPECT_NEAR(SpeedOf(player), 4, 0.01f);
    Blast(player, Who(2));
    Wait(0.6f);
    // The blast took the mount, and the held finger counts again without a new PlayerMove.
    EXPECT_NEAR(SpeedOf(player), FullSpeedOf(player), 0.01f);

    Blast(player, Who(2));
    player.DieHandle();
    EXPECT_EQ(SpeedOf(player), 0);
    Wait(7.5f);
    // The finger was held through death and return, so the character is running as soon as it is
    // back.
    EXPECT_EQ(player.State, CharacterAnim::Run);
}

TEST_F(CharactersTest, AComputerPlayerLosesItsSpeedToBubbleAndDeath) {
    Stage({"........"});
    CharacterBase& foe = Put(2, {0, 0});
    foe.Move(kRightwards);
    Blast(foe, Who(0));
    EXPECT_NEAR(SpeedOf(foe), 0.5f, 0.01f);
    foe.DieHandle();
    // No new Move is given after the first, so the drop to a drift and then to nothing comes from
    // the states themselves.
    EXPECT_EQ(SpeedOf(foe), 0);
}

TEST_F(CharactersTest, ABubbleEndsByTimeFriendOrFoe) {
    Stage({"........"});
    CharacterBase& victim = Put(2, {3, 0});
    Blast(victim, Who(1));
    Wait(5.2f);
    EXPECT_EQ(victim.State, Save);
    // Hits the victim while it is on its way out, which must not trap it a second time.
    Blast(victim, Who(1));
    Wait(0.4f);
    EXPECT_EQ(victim.State, Idle);

    Blast(victim, Who(1));
    // A friend on the same cell opens the bubble and gets the credit for the help.
    Put(3, {3, 0});
    EXPECT_EQ(victim.State, Save);
    EXPECT_EQ(Who(3).m_intHelp, 1);
    // Sends the friend away, or it could free the victim from the next bubble before the foe
    // arrives.
    Put(3, {7, 0});
    Wait(0.6f);

    Blast(victim, Who(1));
    const int force = Put(0, {2, 0}).BombForce;
    Wait(0.5f);
    EXPECT_EQ(victim.State, Trapped) << "the next cell is out of reach";
    Who(0).Move(kRightwards);
    Wait(0.2f);
    EXPECT_EQ(victim.State, Die);
    EXPECT_EQ(Who(0).m_intStruckDown, 1);
    // The kill goes to the one who touched the bubble, and the one who had trapped the victim gets
    // an assist.
    EXPECT_EQ(Who(1).m_intAssists, 1);
    EXPECT_GE(Who(0).BombForce, force + 2);

    Wait(7.5f);
    EXPECT_TRUE(victim.IsInPlay());
    EXPECT_TRUE(victim.Holds(Prop::Shield));
    EXPECT_EQ(victim.GetNodePos().z, 2) << "the row of the start cells";
}

TEST_F(CharactersTest, ABubbleOpensOnlyToATouchThatBegins) {
    Stage({"......"});
    CharacterBase& foe = Put(2, {3, 0});
    CharacterBase& player = Put(0, {3, 0});
    Blast(foe, Who(1));
    Blast(player, foe);
    // Frees the player on the very cell where the foe is still in its bubble.
    EXPECT_TRUE(Fire(Skill::SelfHelpNeedle));
    Wait(1);
    ASSERT_TRUE(player.IsInPlay());
    EXPECT_EQ(foe.State, Trapped) << "the player was in the bubble all along";
    EXPECT_EQ(player.m_intStruckDown, 0);

    player.Move(kRightwards);
    Wait(0.6f);
    // Walks off the cell and back, so that the touch begins anew. That is what opens the bubble.
    player.Move(-kRightwards);
    Wait(0.6f);
    EXPECT_EQ(foe.State, Die);
    EXPECT_EQ(player.m_intStruckDown, 1);
}

TEST_F(CharactersTest, ACloakHidesNobodyInABubbleAndNeverThePlayersRing) {
    Stage({"......"});
    CharacterBase& foe = Put(2, {3, 0});
    CharacterBase& player = Who(0);
    // Asks the hierarchy, as the ring can also be hidden through a parent while it is active
    // itself.
    const auto isSeen = [](const CharacterBase& character) { return character.GetAureole()->IsActiveInHierarchy(); };
    foe.GetProps(Prop::TransparentCloak);
    player.GetProps(Prop::TransparentCloak);
    EXPECT_TRUE(foe.IsTransparent() && player.IsTransparent());
    EXPECT_FALSE(isSeen(foe));
    EXPECT_TRUE(isSeen(player));

    Blast(foe, player);
    EXPECT_FALSE(foe.IsTransparent());
    EXPECT_TRUE(isSeen(foe));
    foe.FromHelpResurgence();
    // The bubble only suspended the cloak, whose time went on running.
    EXPECT_TRUE(foe.IsTransparent()) << "the cloak has not run out";
    Wait(5);
    EXPECT_FALSE(foe.IsTransparent() || player.IsTransparent());
    EXPECT_TRUE(isSeen(foe));
}

TEST_F(CharactersTest, LevelsRiseToTheirMaximumAndBoostsOverlap) {
    Stage({"......"});
    CharacterBase& player = Who(0);
    const int speed = player.IntOriginSpeed;
    // More pickups than there are levels left, so the count must stop at the maximum.
    for (int i = 0; i < 10; ++i) player.GetProps(Prop::BombsNormal);
    EXPECT_EQ(player.CanPlaceBombsNum, player.IntMaxBombs);

    player.GetProps(Prop::SpeedSuper);
    Wait(2);
    player.GetProps(Prop::SuperMan);
    player.IntMaxForce = 9;
    // Taken during the boost, while the force stands at 10. The gain must not be lost when the
    // boost ends.
    player.GetProps(Prop::StruckDownForce);
    EXPECT_EQ(player.BombForce, 10);
    // 6.9 seconds after the first boost and 4.9 after the second. The end of the first must not
    // cut the second short.
    Wait(4.9f);
    EXPECT_EQ(player.MoveSpeed, player.IntMaxSpeed);
    EXPECT_TRUE(IsShown("PanelGame/SpeedEffect"));
    Wait(0.2f);
    EXPECT_EQ(player.MoveSpeed, speed);
    EXPECT_FALSE(IsShown("PanelGame/SpeedEffect"));
    // The two levels gained during the boost remain on top of the starting force.
    EXPECT_EQ(player.BombForce, player.IntOriginForce + 2);
}

TEST_F(CharactersTest, AUsedUpShieldDoesNotEndALaterOne) {
    Stage({"......"});
    CharacterBase& player = Who(0);
    player.GetProps(Prop::Shield);
    Wait(1);
    Blast(player, Who(2));
    EXPECT_EQ(player.State, Idle);
    EXPECT_FALSE(player.Holds(Prop::Shield));

    Wait(1);
    player.GetProps(Prop::Shield);
    // The first shield would have run out half a second into this wait, and its leftover timer
    // must not take the new one.
    Wait(2.4f);
    EXPECT_TRUE(player.Holds(Prop::Shield));
    Wait(0.2f);
    EXPECT_FALSE(player.Holds(Prop::Shield));
    // The object that shows the shield has to go along with the effect.
    EXPECT_FALSE(Find("PlayerGroup/Shield"));
}

TEST_F(CharactersTest, OnlyASaucerCrossesBoxesAndPropsAndEveryMountTakesOneHit) {
    for (const Prop mount : {Prop::UFO, Prop::UFOBreakage, Prop::Bird, Prop::Tortoise, Prop::TortoiseQuick}) {
        SCOPED_TRACE(engine::EnumName(mount));
        const bool isSaucer = mount == Prop::UFO || mount == Prop::UFOBreakage;
        Stage({"..x.#."});
        Main().TryCreateProps({1, 0}, Prop::BombsNormal);
        CharacterBase& player = Put(0, {0, 0});
        player.GetProps(mount);
        player.Move(kRightwards);
        Wait(5);
        EXPECT_EQ(player.State, Ride);
        // A saucer passes the box at 2 and is stopped by the block at 4. The other mounts stop
        // before the box.
        EXPECT_EQ(player.GetNodePos().x, isSaucer ? 3 : 1);
        // A saucer flies over the prop and leaves it lying, while the others pick it up.
        EXPECT_EQ(Main().GetDicMapProps().size(), isSaucer ? 1 : 0);

        Blast(player, Who(2));
        player.Move(-kRightwards);
        Wait(2);
        EXPECT_EQ(player.State, CharacterAnim::Run);
        // On foot again, the former saucer rider is shut in between box and block and stays at 3.
        // The others walk back to the start.
        EXPECT_EQ(player.GetNodePos().x, isSaucer ? 3 : 0);
    }
}

TEST_F(CharactersTest, TortoisesAndSaucersAreNowAndThenTheirSpecialKind) {
    std::map<Prop, std::set<Prop>> drawn;
    // The sets tell which kinds turned up in forty draws, not how often, so the odds may change a
    // little without breaking the test.
    for (int draw = 0; draw < 40; ++draw) {
        for (const Prop kind : {Prop::Tortoise, Prop::UFO, Prop::Bird}) {
            drawn[kind].insert(CharacterBase::SpecialRide(kind));
        }
    }
    EXPECT_EQ(drawn[Prop::Tortoise], (std::set{Prop::Tortoise, Prop::TortoiseQuick}));
    EXPECT_EQ(drawn[Prop::UFO], (std::set{Prop::UFO, Prop::UFOBreakage}));
    EXPECT_EQ(drawn[Prop::Bird], (std::set{Prop::Bird}));
}

TEST_F(CharactersTest, AHopThatEndsAfterTheMatchBringsNobodyBackIntoPlay) {
    Stage({"......"});
    Who(0).GetProps(Prop::Bird);
    Wait(0.6f);
    Main().SetGameStep(GameStep::StartBattleGame);
    // Throws the player off the mount, and the next line starts another character's hop, so both
    // are in the air when the match ends.
    Blast(Who(0), Who(2));
    Who(1).GetProps(Prop::Tortoise);
    Main().GameOver();
    // Longer than a hop takes, so both have come to an end that must not lead back to Idle or
    // Ride.
    Wait(1);
    EXPECT_EQ(Who(0).State, Immortal);
    EXPECT_EQ(Who(1).State, Immortal);
}

TEST_F(CharactersTest, ASkillCostsAnItemOnlyWhenItFires) {
    Stage({"......"});
    EXPECT_FALSE(Fire(Skill::SelfHelpNeedle));
    Blast(Who(0), Who(2));
    // A bubble rules out the shield and the arrow, and in return is what the needle needs.
    EXPECT_FALSE(Fire(Skill::Shield));
    EXPECT_FALSE(Fire(Skill::FlyArrow));
    EXPECT_TRUE(Fire(Skill::SelfHelpNeedle));
    Wait(1);
    EXPECT_TRUE(Fire(Skill::Shield));
    // 7.9 seconds after the first shield the next is still refused, at 8.1 it works: the skill
    // needs 8 seconds in between.
    Wait(7.9f);
    EXPECT_FALSE(Fire(Skill::Shield));
    Wait(0.2f);
    EXPECT_TRUE(Fire(Skill::Shield));
    // One needle and two shields went off, and the refused attempts in between have cost nothing.
    EXPECT_EQ(Progress().GetPropCount(Skill::SelfHelpNeedle), 2);
    EXPECT_EQ(Progress().GetPropCount(Skill::Shield), 1);

    Progress().AddPropCount(Skill::FlyArrow, -3);
    EXPECT_FALSE(Fire(Skill::FlyArrow));
}

TEST_F(CharactersTest, AnArrowFliesTheWayItsThrowerFacesAndSetsOffABomb) {
    for (const NodePos side : kSides) {
        Stage({".......", ".......", ".......", ".......", ".......", ".......", "......."});
        // Makes up for the arrow that each round fires, so the stock lasts for all sides.
        Progress().AddPropCount(Skill::FlyArrow, 1);
        const NodePos centre{3, 3};
        // Three cells from the centre is the edge of the map. The owner then leaves, so that the
        // arrow meets just the bomb.
        Put(2, centre + side * 3).PlaceBomb();
        Put(2, {0, 0});
        Put(0, centre).Move(side.ToWorld());
        // The short move turned the thrower, and it keeps facing that way when it stops.
        Who(0).Move({});
        EXPECT_TRUE(Fire(Skill::FlyArrow));
        // Far shorter than the fuse, so a bomb that is gone by now was set off by the arrow.
        Wait(0.6f);
        EXPECT_EQ(Who(2).ScreenBomb, 0);
        EXPECT_FALSE(Find("AnArrow"));
    }
}

TEST_F(CharactersTest, AnArrowOpensBubblesFromAfarAndGoesWithTheMatch) {
    Stage({"...................."});
    Put(0, {0, 0}).Move(kRightwards);
    Who(0).Move({});
    Blast(Put(1, {4, 0}), Who(2));
    Fire(Skill::FlyArrow);
    Wait(1.1f);
    // The friend is four cells away, so it was the arrow and not a touch that freed it.
    EXPECT_EQ(Who(0).m_intHelp, 1);

    // Takes the friend out of the line of fire before the foe is trapped further along.
    Put(1, {0, 2});
    Blast(Put(2, {6, 0}), Who(0));
    Fire(Skill::FlyArrow);
    Wait(1.1f);
    EXPECT_EQ(Who(2).State, Die);

    // One more in stock, so that the refusal below is not for want of arrows.
    Progress().AddPropCount(Skill::FlyArrow, 1);
    Fire(Skill::FlyArrow);
    Wait(1.1f);
    EXPECT_FALSE(Fire(Skill::FlyArrow)) << "the last one is still in the air";
    // Has to be there first, or finding none at the end would prove nothing.
    ASSERT_TRUE(Find("AnArrow"));
    Main().RemoveAtAll();
    Step();
    EXPECT_FALSE(Find("AnArrow"));
}

}  // namespace
}  // namespace proDrav
