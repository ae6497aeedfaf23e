/*
 * Tests the life of a bomb on small staged maps: how far its blast reaches, how it sets off
 * others, hides, is pushed and blocks the way, and where props end up. Most tests lay bombs with
 * Lay, let time pass with Wait and then ask Main() or the characters what has changed. Main()
 * holds the map, the bombs and the props, so every test stages its map first. Waits are chosen
 * against kFuse, so changing one often means changing the others in the same test.
 */
#include <gmock/gmock.h>

#include "battle/bombs/bomb_base.h"
#include "battle/map/map_grid.h"
#include "battle/map/props_base.h"
#include "engine/scene/scene_object.h"
#include "support/match_test.h"

namespace proDrav {
namespace {

using enum CharacterAnim;
using testing::ElementsAre;

// In seconds. After a first wait of 2, kFuse - 2 is just what an untouched fuse has left.
constexpr float kFuse = 3.5f;

class BombsTest : public support::MatchTest {
protected:
    /// Lays a bomb of that character's, who then goes back to where it was.
    Ref<BombBase> Lay(int owner, NodePos pos, int force) {
        // Read before Put moves the owner, or the way back would lead to the bomb.
        const NodePos home = Who(owner).GetNodePos();
        Put(owner, pos).BombForce = force;
        const Ref<BombBase> bomb = Main().PlaceBomb(Who(owner));
        Put(owner, home);
        return bomb;
    }

    // The cell must be on the map, as the pointer is not checked.
    static NodeGroupType GroupAt(NodePos pos) { return Main().GetArrMapData()->At(pos)->groupType; }
    static bool IsSeen(const Ref<BombBase>& bomb) { return bomb->GetTran()->Find("Shadow")->IsActive(); }
};

TEST_F(BombsTest, ABlastStopsAtBlocksAndBoxesAndRunsThroughHidingPlaces) {
    Stage({"...x....",  //
           "...x....",  //
           ".#..m*..",  //
           "........"});
    const Ref<BombBase> bomb = Lay(0, {3, 1}, 3);
    // The bomb's own cell comes first. To the left the block at {1,1} ends the blast after one
    // cell, to the right it runs its full three cells through m and the bush. The box above is not
    // a danger cell.
    EXPECT_THAT(Main().GetSingleBombDangerNode(bomb, false),
                ElementsAre(NodePos{3, 1}, NodePos{2, 1}, NodePos{3, 0}, NodePos{4, 1}, NodePos{5, 1}, NodePos{6, 1}));
    Put(1, {0, 1});
    Put(2, {6, 1});
    Put(3, {7, 1});
    Wait(kFuse);

    EXPECT_EQ(GroupAt({3, 2}), NodeGroupType::Not);
    // Within the force of 3, but the box below it has already stopped the blast.
    EXPECT_EQ(GroupAt({3, 3}), NodeGroupType::Hollow);
    EXPECT_EQ(GroupAt({4, 1}), NodeGroupType::HideSolid);
    EXPECT_EQ(GroupAt({5, 1}), NodeGroupType::Not);
    EXPECT_EQ(Who(1).State, Idle);
    EXPECT_EQ(Who(2).State, Trapped);
    // At {7,1}, four cells from the bomb and so one beyond its force.
    EXPECT_EQ(Who(3).State, Idle);
    EXPECT_EQ(Who(0).ScreenBomb, 0);
}

TEST_F(BombsTest, AChainGoesOffAsOneAndTheFirstOwnerToReachACellTrapsThere) {
    Stage({"....xx.."});
    Lay(0, {0, 0}, 4);
    Wait(2);
    Lay(1, {1, 0}, 6);
    Main().TryCreateProps({3, 0}, ScreenPropsType::Bird);
    Put(2, {2, 0});
    // The first fuse ends now. The second bomb has burnt for only 1.5 seconds, so it must have
    // been set off by the first.
    Wait(kFuse - 2);

    // Both blasts cover {2,0}, and the bubble is credited to the owner of the first bomb alone.
    EXPECT_EQ(Who(2).m_TrappedChara.Get(), &Who(0));
    EXPECT_EQ(Who(1).ScreenBomb, 0);
    EXPECT_EQ(GroupAt({5, 0}), NodeGroupType::Hollow) << "the first box shields it from both blasts";
    EXPECT_TRUE(Main().GetDicMapProps().empty()) << "a box that is hit twice keeps no prop either";

    // Both go back to the pool, and neither's old fuse goes off in its next life.
    const Ref<BombBase> first = Lay(0, {6, 0}, 1), second = Lay(1, {7, 0}, 1);
    // Long enough for the 2 seconds that the second bomb's old fuse had left, but shorter than a
    // fresh fuse of 3.5.
    Wait(3);
    EXPECT_FALSE(first->IsExplode() || second->IsExplode());
    // Four bombs were laid in all, so two children show that the same objects were used again.
    EXPECT_EQ(Find("BombGroup")->ChildCount(), 2);
}

TEST_F(BombsTest, ItsOwnerWalksOffABombButNotBackOnto) {
    Stage({"......"});
    CharacterBase& player = Put(0, {1, 0});
    // Five are allowed, so the second bomb below is refused because the cell is taken, not because
    // of the limit.
    player.CanPlaceBombsNum = 5;
    player.PlaceBomb();
    player.PlaceBomb();
    EXPECT_EQ(player.ScreenBomb, 1);

    player.Move({1, 0, 0});
    Wait(0.6f);
    EXPECT_GT(player.GetPos().x, 2);
    player.Move({-1, 0, 0});
    Wait(1.5f);
    // The time would be enough to walk on to {0,0}, so the bomb at {1,0} is what stops the
    // character.
    EXPECT_EQ(player.GetNodePos(), (NodePos{2, 0}));

    player.CanPlaceBombsNum = 1;
    player.PlaceBomb();
    EXPECT_EQ(player.ScreenBomb, 1);
}

TEST_F(BombsTest, ABushHidesUntilItIsBlownAway) {
    Stage({"*.*..."});
    const Ref<BombBase> bomb = Lay(0, {0, 0}, 1);
    Put(2, {2, 0});
    EXPECT_FALSE(IsSeen(bomb));
    EXPECT_TRUE(Who(2).IsTransparent());
    EXPECT_FALSE(Who(2).GetAureole()->IsActive());

    // Takes the bush away without a blast, so that the bomb is still there to be seen.
    Main().RemoveMapNode({0, 0});
    Main().RemoveMapNode({2, 0});
    EXPECT_TRUE(IsSeen(bomb));
    EXPECT_FALSE(Who(2).IsTransparent());
}

TEST_F(BombsTest, LeaningOnABombSendsItUpToTheNextObstacleWithAFreshFuse) {
    Stage({"......x."});
    const Ref<BombBase> bomb = Lay(1, {1, 0}, 1);
    Wait(2);
    Put(0, {0, 0}).GetProps(ScreenPropsType::PushingHands);
    Who(0).Move({1, 0, 0});
    Wait(0.5f);
    Who(0).Move({});
    Wait(0.5f);
    EXPECT_FALSE(Main().CheckPosHasBombs({1, 0}));
    EXPECT_TRUE(Main().CheckPosHasBombs({5, 0}));
    // The clock is at 5.5 seconds. The first fuse would have ended at 3.5, so the push must have
    // started a new one.
    Wait(2.5f);
    EXPECT_FALSE(bomb->IsExplode());
    Wait(0.5f);
    EXPECT_TRUE(bomb->IsExplode());
}

TEST_F(BombsTest, APushedBombHidesOnlyWhereItComesToRest) {
    Stage({".*...*",  //
           ".*...."});
    const Ref<BombBase> intoTheOpen = Lay(1, {1, 0}, 1), intoABush = Lay(2, {1, 1}, 1);
    Main().PushingBomb(Put(0, {0, 0}), intoTheOpen->GetTran());
    Main().PushingBomb(Put(0, {0, 1}), intoABush->GetTran());
    Wait(0.5f);
    EXPECT_TRUE(IsSeen(intoTheOpen));
    // The bomb has left this bush for the one at {5,1}, so clearing the old place must not reveal
    // it.
    Main().RemoveMapNode({1, 1});
    EXPECT_FALSE(IsSeen(intoABush));
    Main().RemoveMapNode({5, 1});
    EXPECT_TRUE(IsSeen(intoABush));
}

TEST_F(BombsTest, NoPushLightsAFuseAfterGameOver) {
    Stage({"......"});
    const Ref<BombBase> bomb = Lay(1, {1, 0}, 1);
    Put(0, {0, 0}).GetProps(ScreenPropsType::PushingHands);
    Who(0).Move({1, 0, 0});
    Wait(0.25f);
    Main().SetGameStep(GameStep::StartBattleGame);
    Main().GameOver();
    // Twice the fuse, so that neither the old one nor one started anew by the push could go
    // unnoticed.
    Wait(2 * kFuse);
    EXPECT_FALSE(bomb->IsExplode());
}

TEST_F(BombsTest, APushThatIsCrookedOrHasNoRoomDoesNothing) {
    Stage({"......",  //
           "..#...",  //
           "......"});
    const Ref<BombBase> bomb = Lay(1, {1, 1}, 1);
    Wait(2);
    // A diagonal push, a straight one against the block at {2,1}, and one from the bomb's own
    // cell, which gives no direction.
    for (const NodePos from : {NodePos{0, 0}, NodePos{0, 1}, NodePos{1, 1}}) {
        Main().PushingBomb(Put(0, from), bomb->GetTran());
        EXPECT_TRUE(Main().CheckPosHasBombs({1, 1}));
    }
    // Together with the first wait this is exactly one fuse, so the refused pushes have not
    // renewed it.
    Wait(kFuse - 2);
    EXPECT_TRUE(bomb->IsExplode());
}

TEST_F(BombsTest, APushedBombThatFindsItsCellTakenGoesOff) {
    Stage({"........"});
    const Ref<BombBase> pushed = Lay(1, {1, 0}, 1);
    Main().PushingBomb(Put(0, {0, 0}), pushed->GetTran());
    // Laid after the push has begun, so the cell was still free when the pushed bomb set out for
    // it.
    const Ref<BombBase> other = Lay(2, {7, 0}, 1);
    Wait(0.5f);
    EXPECT_TRUE(pushed->IsExplode());
    EXPECT_FALSE(other->IsExplode());
    EXPECT_TRUE(Main().CheckPosHasBombs({7, 0}));
}

TEST_F(BombsTest, ABombWithoutAnOwnerStillTrapsAndItsVictimCanBePopped) {
    Stage({"......"});
    Main().TestPlaceBomb({0, 0});
    Put(2, {5, 0});
    Wait(kFuse);
    EXPECT_EQ(Who(2).State, Trapped);
    Put(0, {5, 0});
    // Entering the bubble must work without a character to credit for trapping the victim.
    EXPECT_EQ(Who(2).State, Die);
}

TEST_F(BombsTest, AKillDropsOnTheNearestEmptyCells) {
    Stage({"*.....",  //
           "#.....",  //
           "......"});
    Main().TryCreateProps({1, 0}, ScreenPropsType::SandClockNormal1);
    Main().KillsedCreateProps({0, 0}, 2);
    // The block above and the prop at {1,0} take up the nearest cells, so the two drops go to
    // {1,1} and {2,0}. The cell of the kill itself gets none.
    EXPECT_THAT(Main().GetDicMapProps(),
                ElementsAre(testing::Key(NodePos{1, 0}), testing::Key(NodePos{1, 1}), testing::Key(NodePos{2, 0})));
    EXPECT_EQ(Main().GetDicMapProps().at({1, 0}).Type(), ScreenPropsType::SandClockNormal1);
}

}  // namespace
}  // namespace proDrav
