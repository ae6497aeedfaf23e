/*
 * Checks how a match result turns into a win, an MVP title, pay and ladder points. The first test
 * judges bare MatchResult values. The next ones feed hand-made results through a SettlementSystem
 * into a SectionSystem, both built on short tables, so that each sum can be followed. The last one
 * lets the run's own settlement read the characters of a real match.
 */
#include <gmock/gmock.h>

#include "battle/characters/character_base.h"
#include "framework/main_manager.h"
#include "support/data_test.h"
#include "support/game_test.h"
#include "systems/section_system.h"
#include "systems/settlement_system.h"
#include "systems/task_system.h"

namespace proDrav {
namespace {

using enum GamePattern;
using testing::FieldsAre;

std::vector<ParticipantResult> Rivals(std::size_t count, ParticipantResult each = {}) { return {count, each}; }

TEST(MatchResultTest, JudgesWinAndMvpByTheMode) {
    // Standard is won at 5 points and Classical at 3, TeamSports by being ahead, and Personal by a
    // place among the first three. A tie on kills does not cost the MVP title, but a player
    // without a kill does not get it. In Personal a tie counts against the player: two rivals on
    // the same 10 make him third, three make him fourth.
    const struct {
        const char* name;
        MatchResult match;
        bool win;
        bool mvp;
    } cases[] = {
        {"ahead when time runs out", {Standard, {4, 0}, {.kills = 4}}, false, false},
        {"a tie on kills", {Standard, {2, 5}, {.team = 1, .kills = 2}, Rivals(3, {.kills = 2})}, true, true},
        {"outdone", {Standard, {5, 2}, {.kills = 2}, Rivals(1, {.kills = 3})}, true, false},
        {"carried", {Standard, {5, 2}}, true, false},
        {"a draw", {TeamSports, {3, 3}}, false, false},
        {"most bounty",
         {TeamSports, {3, 4}, {.team = 1, .bounty = 4}, Rivals(1, {.bounty = 3, .kills = 9})},
         true,
         true},
        {"no player", {TeamSports, {4, 3}, {}, {}, false}, false, false},
        {"all three out", {Classical, {3, 0}, {.kills = 1}, Rivals(5)}, true, true},
        {"one left", {Classical, {2, 0}, {.kills = 2}, Rivals(5)}, false, false},
        {"first", {Personal, {}, {.bounty = 11}, Rivals(7, {.bounty = 10})}, true, true},
        {"third on a tie", {Personal, {}, {.bounty = 10}, Rivals(2, {.bounty = 10})}, true, false},
        {"fourth on a tie", {Personal, {}, {.bounty = 10}, Rivals(3, {.bounty = 10})}, false, false},
    };
    for (const auto& [name, match, win, mvp] : cases) {
        EXPECT_EQ(match.IsWin(), win) << name;
        EXPECT_EQ(match.IsMvp(), mvp) << name;
    }
}

class MatchRewardsTest : public support::DataTest {
protected:
    MatchResult m_match;
    const std::vector<PatternSettlement> m_rewards{{"Standard", "120,10", "2000|20,5,7", "10,4|3,2"},
                                                   {"Personal", "30,5", "300,200,100|0|4", "40,20,8|0|2"}};
    const std::vector<PatternSectionListDefine> m_ladder{{4000, "a", "0|100", "20,1|0,0|0,0|50,30,2", "5|0|0|1", 10},
                                                         {4001, "b", "100|300", "", "", 12},
                                                         {4002, "c", "300|-1", "", "", 15}};
    // The lambda reads m_match at each call, so a test can change the match after the systems are
    // built. Members are built in the order they are declared, so m_sections has to come after the
    // m_settlement it takes.
    SettlementSystem m_settlement{m_rewards, [this] { return m_match; }};
    SectionSystem m_sections{m_ladder, m_settlement};
};

TEST_F(MatchRewardsTest, ATeamWinPaysForKillsAssistsAndRescues) {
    m_match = {Standard, {}, {.kills = 3, .assists = 1, .rescues = 5}};
    m_settlement.SetListScore({5, 1});
    Progress().SetCurPlayExp(950);
    Progress().SetBoxProgress(90);
    // A win pays 10 diamonds, a loss 4, each kill 3 and each assist or rescue 2: 10 + 3*3 + 6*2 =
    // 31. The gold is 16 times that, 496.
    EXPECT_THAT(m_settlement.GetMoney(Standard), FieldsAre(31, 496));
    // The player's own deeds give 3*20 + 5 + 5*7 = 100, and the win adds 2000. With the 950 from
    // before that is 3050: three levels of 1000, and 50 over.
    EXPECT_THAT(m_settlement.GetExp(Standard), FieldsAre(50, 3));
    // The win adds 120 to the 90. Of these 210 one box takes 100, and only one is given in a
    // match, so 110 stay.
    EXPECT_THAT(m_settlement.GetBoxProgress(Standard), FieldsAre(110, true));

    m_settlement.SetListScore({1, 5});
    EXPECT_THAT(m_settlement.GetMoney(Standard), FieldsAre(25, 400));
    EXPECT_THAT(m_settlement.GetExp(Standard), FieldsAre(150, 3));
    EXPECT_THAT(m_settlement.GetBoxProgress(Standard), FieldsAre(20, true));
    Restart();
    EXPECT_EQ(Data().GetGold(), 896);
    EXPECT_EQ(Data().GetParameter1(), 56);
}

TEST_F(MatchRewardsTest, PersonalPaysByPlaceAndFourthStillFillsTheBox) {
    const struct {
        std::size_t ahead;
        // With 3 kills and a bounty of 10, first place earns 40 + 3*2 = 46 diamonds and 300 + 10*4
        // = 340 experience. Its ladder points are 50 + 3*1, less the section's charge of 10: 43.
        int diamonds, exp, box, ranked;
    } cases[] = {{0, 46, 340, 30, 43}, {2, 26, 240, 30, 23}, {3, 14, 140, 30, -5}, {4, 14, 140, 5, -5}};
    for (const auto& [ahead, diamonds, exp, box, ranked] : cases) {
        m_match = {Personal, {}, {.bounty = 10, .kills = 3}, Rivals(ahead, {.bounty = 12})};
        Progress().SetCurPlayExp(0);
        Progress().SetBoxProgress(0);
        EXPECT_EQ(m_settlement.GetMoney(Personal).diamonds, diamonds) << ahead;
        EXPECT_EQ(m_settlement.GetExp(Personal).exp, exp) << ahead;
        EXPECT_THAT(m_settlement.GetBoxProgress(Personal), FieldsAre(box, false)) << ahead;
        EXPECT_EQ(m_sections.AddScore().points, ranked) << ahead;
    }
}

TEST_F(MatchRewardsTest, ALossCostsOnlyItsPointsAndNeverGoesBelowZero) {
    m_sections.SetScore({0, 5});
    Progress().SetSectionScore(12);
    // A loss gives 1 point and the section charges 10, hence -9: 12 falls to 3, and the next loss
    // stops at 0.
    EXPECT_THAT(m_sections.AddScore(), FieldsAre(-9, false));
    EXPECT_EQ(m_sections.GetCurScore(), 3);
    m_sections.AddScore();
    EXPECT_EQ(m_sections.GetCurScore(), 0);
}

TEST_F(MatchRewardsTest, PromotesOneSectionAMatchUpToTheTop) {
    m_match.player.kills = 3;
    m_sections.SetScore({5, 0});
    Progress().SetSectionScore(74);
    // A win gives 20 and each kill 5, less the charge of 10: 25, which brings 74 to 99, one short
    // of promotion.
    EXPECT_THAT(m_sections.AddScore(), FieldsAre(25, false));
    Progress().SetSectionScore(400);
    EXPECT_THAT(m_sections.AddScore(), FieldsAre(25, true));
    // The points shrink only because the charge rises from 10 to 12 and then 15. The score of 400
    // is past both limits from the start, yet each match moves up one section.
    EXPECT_THAT(m_sections.AddScore(), FieldsAre(23, true));
    EXPECT_THAT(m_sections.AddScore(), FieldsAre(20, false));
    EXPECT_EQ(m_sections.GetMaxSectionId(), 4002);
    EXPECT_EQ(m_sections.GetSection(Classical), 4000);
    EXPECT_THAT(m_sections.GetCurSectionMaxExp(4002), FieldsAre(300, 300));

    m_sections.Reset();
    EXPECT_EQ(m_sections.GetMaxSectionId(), 4000);
    EXPECT_EQ(m_sections.GetCurScore(), 0);
}

TEST_F(MatchRewardsTest, OnlyTheSectionsWinTestCountsForTheTasks) {
    const auto& finished = Data().GetSystem<TaskSystem>().FinishList;
    m_sections.SetScore({0, 5});
    EXPECT_FALSE(m_sections.IsWin(Standard));
    m_sections.SetScore({5, 0});
    // Asking the settlement gives the same answer but leaves the tasks as they were.
    EXPECT_TRUE(m_settlement.IsWin(Standard));
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(m_sections.IsWin(Standard));
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.front()->TaskType, ToId(GameOtherType::TaskWinCount));
}

using RunningMatchTest = support::GameTest;

TEST_F(RunningMatchTest, TheSettlementJudgesTheCharactersOfTheRealMatch) {
    const auto& settlement = Data().GetSystem<SettlementSystem>();
    // Before a match there is no player to judge, so this is no win.
    EXPECT_FALSE(settlement.IsWin(Personal));

    Main().SetGamePattern(Personal);
    Main().EnterGame();
    CharacterBase& player = *Main().GetPlayerCharacter();
    player.CurScore = 7;
    player.m_intStruckDown = 3;
    player.m_intAssists = 2;
    player.m_intHelp = 1;
    EXPECT_THAT(settlement.GetResult().player, FieldsAre(0, 7, 3, 2, 1));
    EXPECT_TRUE(settlement.IsMvp());
    Main().GetAICharacters().back()->CurScore = 7;
    // Places count from 0, and the rival on the same 7 is counted as ahead.
    EXPECT_EQ(settlement.MyRandOfPersonalType(), 1);
}

}  // namespace
}  // namespace proDrav
