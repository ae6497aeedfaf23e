/*
 * Checks the rules of a match, from reading its map string and drawing the teams to the kill that
 * decides it and the stop that follows. Tests that need a fixed scene call Stage and then feed
 * kills and rescues straight to the match; others start it through Enter or TestSetMapData.
 * Results are read back from the match, the panels, the camera and the task records, often after
 * the clock has moved on.
 */
#include <set>

#include "battle/map/map_grid.h"
#include "battle/map/map_layout.h"
#include "battle/map/props_base.h"
#include "battle/match/line_up.h"
#include "data/data_manager.h"
#include "drive/object_path.h"
#include "engine/core/frame_time.h"
#include "engine/host/screen.h"
#include "framework/tools_manager.h"
#include "support/match_test.h"
#include "systems/task_system.h"

namespace proDrav {
namespace {

class RulesTest : public support::MatchTest {
protected:
    // Skips bombs and bubbles, so one pair can score again and again without the victim coming
    // back to life first.
    static void Kill(int killer, int victim) { Main().DieHandle(Who(killer), Who(victim)); }
    static bool IsPaused() { return Main().GetGameStep() == GameStep::PauseBattleGame; }
};

TEST_F(RulesTest, AMapStringIsReadRowByRowAndWhatIsNoTypeIsFloor) {
    Main().TestSetMapData("25,9,oops,34,-1,26&3,2");
    std::string groups;
    // 25 gives group 4, 9 gives 2 and 26 gives 5; oops, 34 and -1 all give 0, and these three are
    // the floor cells counted next.
    for (const MapNode& node : Main().GetArrMapData()->Nodes())
        groups += std::to_string(static_cast<int>(node.groupType));
    EXPECT_EQ(groups, "420005");
    EXPECT_EQ(Main().GetNotData().size(), 3);
    // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    EXPECT_EQ(NodePos::At({2.5f, 0, 3.5f}), (NodePos{2, 4}));

    MapLayout layout;
    layout.Read("25,9,0,1&2,2");
    EXPECT_EQ(layout.ToString(), "25,9,0,1&2,2");
}

TEST_F(RulesTest, TheIslandFollowsTheLookOfTheBlocks) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Garden"}, {"4", "Sands"}, {"5", "Cake"}, {"8", "Jungle"}};
    for (const auto& [block, island] : cases) {
        std::string map = std::string("25,25,") + block;
        // Three cells are written already, so 132 more make the 135 that 15 by 9 needs.
        for (int cell = 3; cell < 15 * 9; ++cell) map += ",0";
        Main().TestSetMapData(map + "&15,9");
        Step();
        EXPECT_TRUE(drive::FindActive(std::string("Shores/") + island)) << island;
    }
}

TEST_F(RulesTest, AStringThatIsNoMapStartsNoMatch) {
    // Some of these would pass a plain comparison of counts: -1 times -2 is 2, the number of cells
    // given, and 1073741825 times 4 wraps to 4 in 32 bits.
    for (const char* text :
         {"", "&", "25,0,0&2,2", "25,0&2", "25,0&-1,-2", "0,0,0,0&2,2", "25&0,0", "25,0,0,0&1073741825,4"}) {
        Main().TestSetMapData(text);
        EXPECT_FALSE(Main().GetPlayerCharacter()) << text;
        EXPECT_FALSE(TakeLog(engine::LogLevel::Error).empty()) << text;
    }
}

TEST_F(RulesTest, TeamsAreEvenAndGradesNearThePlayers) {
    const LineUp teams = LineUp::Draw(GamePattern::Standard, 6);
    ASSERT_EQ(teams.computers.size(), 5);
    for (const CharacterInfo& info : teams.computers) {
        EXPECT_EQ(info.Team == teams.player.Team, info.Index < 3);
        EXPECT_TRUE(info.TheGrades == Grades::Bronze || info.TheGrades == Grades::Silver);
        EXPECT_TRUE(info.HeadIcon);
    }
    for (const CharacterInfo& info : LineUp::Draw(GamePattern::Personal, 8).computers) EXPECT_EQ(info.Team, info.Index);
}

TEST_F(RulesTest, TheStartSequenceLeadsFromTheCardsToTheBattle) {
    Enter(GamePattern::Personal);
    std::set<NodePos> starts;
    for (const Ref<CharacterBase>& character : Main().ListAllChatacter) starts.insert(character->GetNodePos());
    EXPECT_EQ(starts.size(), 8);

    for (const char* panel : {"PanelMatchLoading", "PanelStartShadow", "PanelGame"}) {
        EXPECT_TRUE(IsShown(panel)) << panel;
        EXPECT_EQ(Main().GetGameStep(), GameStep::EnterBattle);
        Wait(7.5f);
    }
    EXPECT_EQ(Main().GetGameStep(), GameStep::StartBattleGame);
}

TEST_F(RulesTest, ATestMatchReplacesARunningOne) {
    Enter(GamePattern::Standard);
    Wait(30);
    const std::size_t people = Main().ListAllChatacter.size();
    Main().TestSetMapData("25,0,0,25&2,2");
    Wait(1);
    EXPECT_FALSE(Find("PanelGame"));
    EXPECT_EQ(Main().ListAllChatacter.size(), people);
    // Objects left over from the replaced match would push this count above the number of
    // characters.
    EXPECT_EQ(Find("Map0/PlayerGroup")->ChildCount(), people);
    Wait(20);
    EXPECT_EQ(Main().GetGameStep(), GameStep::StartBattleGame);
}

TEST_F(RulesTest, AKillCollectsTheBountyAndDropsPropsToMatch) {
    for (const GamePattern pattern : {GamePattern::TeamSports, GamePattern::Personal}) {
        Stage({".......", "......."}, pattern);
        Put(2, {3, 0}).RewardSorce = 4;
        Who(0).RewardSorce = 4;
        Kill(0, 2);
        EXPECT_EQ(Main().GetDicMapProps().size(), 3);
        Kill(0, 2);
        // The first kill pays the victim's bounty of 4 and the second pays 2. The killer's own
        // bounty goes from 4 to 5, not 6, over the two.
        EXPECT_EQ(Who(0).CurScore, 4 + 2);
        EXPECT_EQ(Who(0).RewardSorce, 5);
        const std::string score =
            pattern == GamePattern::Personal ? "SelfScore" : fmt::format("Team{}Score", Who(0).Team + 1);
        EXPECT_EQ(TextOf("PanelGame/" + score), "6");
    }
}

TEST_F(RulesTest, OnlyThePlayersOwnKillsAndRescuesCountForTheTasks) {
    Stage({"......"});
    // Character 0 is the victim here and has no part in the rescue below, so neither may move a
    // task.
    Kill(2, 0);
    Main().HelpHandle(Who(3), Who(2));
    Kill(0, 2);
    Main().HelpHandle(Who(0), Who(1));
    TaskSystem& tasks = Data().GetSystem<TaskSystem>();
    for (const int task : {41004, 41005}) {
        ASSERT_TRUE(tasks.GetDicSave(task)) << task;
        EXPECT_EQ(tasks.GetDicSave(task)->Progress, 1) << task;
    }
}

TEST_F(RulesTest, TheFifthKillEndsStandardWithACloseUpInSlowMotion) {
    Stage({"...................", "...................", "..................."});
    Put(2, {12, 2});
    Main().SetGameStep(GameStep::StartBattleGame);
    for (int kill = 0; kill < 4; ++kill) Kill(0, 2);
    EXPECT_FALSE(IsPaused());

    Tools().SetAnimCameraPos({0, 23, 0}, 1);
    // Character 1 adds the fifth to the four of character 0, so the limit counts for the side and
    // not for one killer.
    Kill(1, 2);
    EXPECT_TRUE(IsPaused());
    const std::size_t props = Main().GetDicMapProps().size();
    Kill(2, 0);
    EXPECT_EQ(Main().GetDicMapProps().size(), props) << "a kill after the deciding one counts for nothing";

    Wait(4.9f);
    EXPECT_EQ(Tools().GetCameraPos(), Vec3(12, 23, 2));
    EXPECT_EQ(engine::Time::Scale(), 0.2f);
    EXPECT_FALSE(IsShown("PanelGameOver"));
    Wait(0.4f);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(IsShown("PanelGameOver"));
}

TEST_F(RulesTest, TheCloseUpLeavesItsBoundsOnlyWhereTheWindowWouldMissTheVictim) {
    // At 1200 by 900 the window is narrower for its height, so the camera must go on from 5 to 3
    // to show the victim at 0.
    for (const auto& [height, cameraX] : {std::pair(576, 5.0f), std::pair(900, 3.0f)}) {
        engine::Screen::Resize(1200, height);
        Stage({"..................."});
        Put(2, {0, 0});
        for (int kill = 0; kill < 5; ++kill) Kill(0, 2);
        Wait(0.5f);
        EXPECT_NEAR(Tools().GetCameraPos().x, cameraX, 0.01f);
    }
}

TEST_F(RulesTest, InClassicalTheFallenStayDownAndHalfTheHeadCountWins) {
    Stage({"......"}, GamePattern::Classical);
    Blast(Put(0, {0, 0}), Who(2));
    Put(2, {0, 0});
    Wait(10);
    EXPECT_EQ(Who(0).State, CharacterAnim::Die);
    EXPECT_TRUE(IsShown("PanelWatchGames"));
    EXPECT_FALSE(IsPaused());
    // Character 0 is down already, so this second fall on the same side decides the match; one was
    // not enough.
    Kill(3, 1);
    EXPECT_TRUE(IsPaused());
}

TEST_F(RulesTest, GameOverStopsEveryTimerAndActsOnce) {
    Stage({"......"});
    Put(0, {0, 0}).PlaceBomb();
    Blast(Who(2), Who(0));
    Who(2).DieHandle();
    Main().GameOver();
    Wait(2);
    Main().GameOver();
    Wait(1.2f);
    EXPECT_FALSE(IsShown("PanelGameOver"));
    Wait(10);
    // The bomb was placed and the victim fell before the end, and neither the fuse nor the revival
    // may run out after it.
    EXPECT_TRUE(Main().CheckPosHasBombs({0, 0}));
    EXPECT_EQ(Who(2).State, CharacterAnim::Die);
}

}  // namespace
}  // namespace proDrav
