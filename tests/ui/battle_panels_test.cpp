/*
 * Plays short battles and checks what the battle screens show: the versus screen, the HUD with its
 * clock, scores, skills and joystick, the end screen and the respawn count. Tests let time run
 * through Wait, tap buttons or call the UI manager directly, then look the panels up by object
 * path. Begin leaves a match whose computer players stand still, so that later changes come from
 * the clock or from the test itself. Lit and Names turn a row of children into one string or list,
 * so that a single assertion covers both which of them show and their order.
 */
#include <gmock/gmock.h>

#include "battle/characters/character_base.h"
#include "battle/match/character_info.h"
#include "data/data_manager.h"
#include "engine/host/input.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "support/match_test.h"
#include "support/near.h"
#include "ui/battle/panel_die.h"
#include "ui/battle/panel_game.h"
#include "ui/battle/panel_match_loading.h"
#include "ui/battle/panel_watch_games.h"
#include "ui/framework/rocker_listener.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

using support::Near;
using testing::ElementsAre;

class BattlePanels : public support::MatchTest {
protected:
    /// A match that has just begun, in which nobody moves.
    void Begin(GamePattern pattern) {
        Enter(pattern);
        // The go signal is up 13.5 seconds after entering, as the start test finds, and at 15.5
        // the clock has not yet made its first tick, which the clock test relies on.
        Wait(15.5f);
        Main().StopAllAI();
    }

    static CharacterBase& Player() { return *Main().GetPlayerCharacter(); }
    /// The last participant is never on the player's team.
    static CharacterBase& Opponent() { return *Main().GetAICharacters().back(); }

    /// For each child, whether it, or the element `part` of it, shows.
    static std::string Lit(std::string_view path, std::string_view part = {}) {
        std::string lit;
        for (const ObjectRef& child : Find(path)->Children()) {
            // Hidden parents count too, so a row under a hidden parent gives nothing but dots,
            // while an empty string means that there are no children at all. With `part` given,
            // each child has to contain it.
            lit += (part.empty() ? child : child->Find(part))->IsActiveInHierarchy() ? '#' : '.';
        }
        return lit;
    }

    static std::vector<std::string> Names(std::string_view path, std::string_view label) {
        std::vector<std::string> names;
        for (const ObjectRef& child : Find(path)->Children()) {
            // Hidden children are passed over, so a place in the list is a rank among those on
            // show and not a child index.
            if (child->IsActiveInHierarchy()) names.push_back(child->Find<Text>(label)->GetText());
        }
        return names;
    }
};

TEST_F(BattlePanels, TheVersusScreenSeatsByTeamOrElseByTurns) {
    const auto show = [&](GamePattern pattern) {
        UI().HidePanel<PanelMatchLoading>();
        Step();
        Main().SetGamePattern(pattern);
        UI().ShowPanel<PanelMatchLoading>(panelLevel::Normal);
        UI().PanelMatchLoadingShowInfo(
            {.Team = 1, .NickName = "me"},
            {{.Team = 1, .NickName = "a"}, {.Team = 0, .NickName = "b"}, {.Team = 7, .NickName = "c"}});
    };
    // Here the team decides: 0 sits left and 1 right, while c of team 7 gets no seat.
    show(GamePattern::Classical);
    EXPECT_THAT(Names("NodePlayLeft", "TxtName"), ElementsAre("b"));
    EXPECT_THAT(Names("NodePlayRight", "TxtName"), ElementsAre("me", "a"));
    EXPECT_TRUE(IsShown("ImgTitleClassical") && !IsShown("ImgTitleStandard"));

    // The same people seated without regard to team: the player goes left, then the others
    // alternate, a right, b left, c right.
    show(GamePattern::Personal);
    EXPECT_THAT(Names("NodePlayLeftSelf", "TxtName"), ElementsAre("me", "b"));
    EXPECT_THAT(Names("NodePlayRight", "TxtName"), ElementsAre("a", "c"));
    // The count runs over both showings, so only one of them complains about the stray team.
    EXPECT_EQ(Logged("意外队伍:7"), 1);
}

TEST_F(BattlePanels, TheStartPointsOutThePlayerAndCountsDown) {
    Enter(GamePattern::Standard);
    Wait(9.5f);
    EXPECT_TRUE(IsShown("AnimGroup") && !IsShown("PanelStartShadow/BG"));
    // Sampled 10.5, 11.5 and 12.5 seconds after entering, so each number lasts about a second.
    for (const char* number : {"3", "2", "1"}) {
        Wait(1);
        EXPECT_TRUE(IsShown("CountNum") && !IsShown("StartGame"));
        EXPECT_EQ(TextOf("CountNum/Text"), number);
    }
    Wait(1);
    EXPECT_TRUE(!IsShown("CountNum") && IsShown("StartGame"));
}

TEST_F(BattlePanels, TheClockWarnsAndEndsTheMatchEvenWhileTheHudIsHidden) {
    // Seventeen seconds make a short match: the first tick shows 16, the red warning is up after
    // the second, and the seventeenth ends it. The limit has to be set before the match begins.
    CommonHandle::Lengths().intClassicalTimeSecond = 17;
    Begin(GamePattern::Classical);
    // Until the first tick the text does not follow the limit set above.
    EXPECT_EQ(TextOf("TopGroup/Time"), "03:00");
    Wait(1);
    EXPECT_EQ(TextOf("TopGroup/Time"), "00:16");
    EXPECT_FALSE(IsShown("PanelRedCountDown"));
    Wait(1);
    EXPECT_TRUE(IsShown("PanelRedCountDown"));

    // The watching screen takes the HUD's place, yet the clock runs on: 16 of the 17 seconds are
    // gone at the next check.
    UI().ShowPanel<PanelWatchGames>(panelLevel::Normal);
    Wait(14);
    EXPECT_FALSE(IsShown("PanelGame") || IsShown("PanelGameOver"));
    Wait(1);
    EXPECT_TRUE(IsShown("PanelGameOver"));
    EXPECT_FALSE(Find("PanelGame") || Find("PanelRedCountDown"));
    PressKey("Space");
    Wait(3);
    EXPECT_FALSE(Find("PanelGameOver"));
}

TEST_F(BattlePanels, TheJoystickReportsTheWayFromThePressUpToItsReach) {
    using enum engine::PointerEvent::Kind;
    const ObjectRef hud = UI().CreatePanel("Panel/PanelGame", panelLevel::Normal);
    // Starts at a value that no check expects, so a listener that never calls back fails the first
    // one.
    Vec3 reported{9};
    hud->Find<RockerListener>("Panel/Rocker")->Init(hud, engine::Unowned([&](Vec3 move) { reported = move; }));
    const auto point = [&](engine::PointerEvent::Kind kind, Vec2 position) {
        // A posted event is only queued; the step afterwards lets the game handle it.
        engine::Input::PostPointer({.kind = kind, .position = position});
        Step();
    };
    const Vec3 rest = Find("OutImg")->Position();

    point(Press, {500, 400});
    // Measured from the press and not from the middle of the stick: 30 pixels down become -30 on
    // z, as screen y maps to world z.
    point(Move, {500, 370});
    EXPECT_TRUE(Near(reported, {0, 0, -30}));
    // This is (300, 400) from the press, a length of 500. It is cut to the reach of 100 with its
    // direction kept, giving (60, 80), and the knob stands at the press plus that, (560, 480).
    point(Move, {800, 800});
    EXPECT_TRUE(Near(reported, {60, 0, 80}));
    EXPECT_TRUE(Near(Find("ClickInImg")->Position(), {560, 480, 0}));
    point(Cancel, {800, 800});
    EXPECT_TRUE(Near(reported, {}));
    EXPECT_TRUE(Near(Find("ClickInImg")->Position(), rest));
}

TEST_F(BattlePanels, ButtonsLayBombsAndSpendSkills) {
    // Adds the difference, so exactly two arrows are owned whatever the progress held before; with
    // three it would add -1.
    Progress().AddPropCount(RolePropsType::FlyArrow, 2 - Progress().GetPropCount(RolePropsType::FlyArrow));
    Progress().AddPropCount(RolePropsType::Shield, 1);
    Begin(GamePattern::Standard);
    Wait(1);

    Tap("BtnSkills1");  // The needle is for the trapped.
    EXPECT_FALSE(IsShown("BtnSkills1/Black"));
    // The first use leaves one arrow, so the button lights up again after its cool-down of about a
    // second. The second spends the last, and the button stays black although the time has run
    // out.
    for (const bool isLast : {false, true}) {
        Tap("BtnSkills3");
        Wait(0.5f);
        EXPECT_TRUE(IsShown("BtnSkills3/Black"));
        EXPECT_EQ(TextOf("BtnSkills3/Time"), "0.5");
        Wait(1);
        EXPECT_EQ(TextOf("BtnSkills3/Time"), "");
        EXPECT_EQ(IsShown("BtnSkills3/Black"), isLast);
    }
    Tap("BtnBomb");
    EXPECT_EQ(Player().ScreenBomb, 1);

    // Level 0 does not empty the row, which still shows the three pips, and 9 fills no more than
    // the eight there are.
    for (const auto& [level, pips] : {std::pair{3, "###....."}, {0, "###....."}, {9, "########"}}) {
        UI().PanelGameRefreshInfoForce(level);
        EXPECT_EQ(Lit("Force/Nodes"), pips);
    }

    // A cool-down that outlives the HUD finds nothing to draw on.
    Tap("BtnSkills2");
    // Makes sure that a cool-down is running before the HUD goes, as otherwise the wait below
    // would prove nothing.
    EXPECT_NE(TextOf("BtnSkills2/Time"), "");
    UI().HidePanel<PanelGame>();
    Wait(1);
}

TEST_F(BattlePanels, AStandardPointLightsWhenItsMarkLands) {
    Begin(GamePattern::Standard);
    // The row holds ten marks, five to a side: team 0 fills from the first and team 1 from the
    // sixth.
    const std::string earned = Player().Team == 0 ? "#........." : ".....#....";
    Main().DieHandle(Player(), Opponent());
    Wait(0.9f);
    EXPECT_EQ(Lit("TopGroup/Standard", "Mark"), "..........");
    EXPECT_EQ(TextOf("LeftGroup/BeKillsedName"), Opponent().m_strNickName);
    // Outside the Personal mode each side of the entry wears its own team's colour.
    EXPECT_EQ(IsShown("KillsedTeam1Bg"), Player().Team == 1);
    EXPECT_EQ(IsShown("KillsedTeam0Bg"), Player().Team == 0);
    EXPECT_EQ(IsShown("BeKillsedTeam1Bg"), Opponent().Team == 1);
    EXPECT_EQ(IsShown("BeKillsedTeam0Bg"), Opponent().Team == 0);
    Wait(0.2f);
    EXPECT_EQ(Lit("TopGroup/Standard", "Mark"), earned);
    EXPECT_EQ(Lit("TopGroup/Standard", "whilebubble"), earned);
    Wait(2);
    // Both rows must have no children left, since a child that was merely hidden would still add a
    // dot.
    EXPECT_EQ(Lit("LeftGroup") + Lit("StandardEffect"), "");
}

TEST_F(BattlePanels, TheTeamSportsCrownGoesToTheLeader) {
    Begin(GamePattern::TeamSports);
    UI().PanelGameScoreShow({2, 5});
    EXPECT_EQ(TextOf("Team2Score"), "5");
    EXPECT_TRUE(!IsShown("Team1Icon/Self") && IsShown("Team2Icon/Self"));
    // A tie takes the crown from the side that wore it a moment ago and gives it to neither.
    UI().PanelGameScoreShow({5, 5});
    EXPECT_FALSE(IsShown("Team1Icon/Self") || IsShown("Team2Icon/Self"));
}

TEST_F(BattlePanels, ClassicalGreysTheFallenAndHasNoSkills) {
    Begin(GamePattern::Classical);
    // The killer comes first, so it is the player who falls and whose picture, the first of the
    // team, turns dark.
    UI().PanelGameKillsInfo(Opponent(), Player());
    const ObjectRef team = Find(Player().Team == 0 ? "Classical/Team1" : "Classical/Team2");
    EXPECT_FLOAT_EQ(team->Child(0)->Find<RawImage>("raw")->GetColor().r, 0.3f);
    EXPECT_FLOAT_EQ(team->Child(1)->Find<RawImage>("raw")->GetColor().r, 1);
    EXPECT_FALSE(IsShown("BtnSkills1") || IsShown("RightGroup"));

    UI().ShowPanel<PanelWatchGames>(panelLevel::Normal);
    Tap("BtnOut");
    EXPECT_TRUE(IsShown("PanelGameOver"));
}

TEST_F(BattlePanels, InPersonalThePlayerLosesTies) {
    Begin(GamePattern::Personal);
    EXPECT_EQ(Names("RightGroup", "NickName").size(), Main().ListAllChatacter.size());
    EXPECT_EQ(Names("RightGroup", "NickName").back(), "主角");

    // The tie is made on the participants themselves; the scores passed to the HUD stay empty, as
    // this mode ranks by CurScore.
    Player().CurScore = Opponent().CurScore = 4;
    UI().PanelGameScoreShow({});
    EXPECT_EQ(Names("RightGroup", "NickName").front(), Opponent().m_strNickName);
    EXPECT_EQ(TextOf("Personal/Ranking"), "第二名");
    // The rank counts from zero, so 1 goes with the second place shown in the text.
    EXPECT_EQ(Player().IntRanking, 1);

    // Neither fighter need be of team 0, yet both sides of the entry wear its colour in this mode.
    UI().PanelGameKillsInfo(*Main().GetAICharacters().front(), Opponent());
    EXPECT_TRUE(IsShown("KillsedTeam0Bg") && IsShown("BeKillsedTeam0Bg") && !IsShown("KillsedTeam1Bg"));
}

TEST_F(BattlePanels, TheRespawnCountRunsDown) {
    UI().ShowPanel<PanelDie>(panelLevel::Tips);
    EXPECT_EQ(TextOf("PanelDie/Text"), "5s");
    Wait(2.5f);
    // Half of the five seconds is left: the text rounds 2.5 up to 3, while the bar follows the
    // exact fraction.
    EXPECT_EQ(TextOf("PanelDie/Text"), "3s");
    EXPECT_NEAR(Find("ImgHorBar")->Get<Image>()->FillAmount(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace proDrav
