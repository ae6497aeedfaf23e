/*
 * Plays matches to their end and follows the result through the ranked screen, the reward screen,
 * the box pop-up and back to the lobby. Shown numbers are compared with the stored ones, and
 * payments with the fixed worth of a scripted win. Many tests interrupt the flow by leaving early,
 * starting another match, or letting a video fail or answer late, and then check that each reward
 * is paid once. The helpers build on one another: StartMatch comes first, then Win, then GoOn.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/bin_data_reader.h"
#include "engine/render/animator.h"
#include "engine/ui/raw_image.h"
#include "framework/main_manager.h"
#include "sdk/kiv_game.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/native/kiv_sdk.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "support/scoring.h"
#include "systems/rewards.h"
#include "systems/section_system.h"
#include "systems/task_system.h"
#include "ui/popups/panel_toast.h"
#include "ui/settlement/panel_settlement_msg.h"
#include "ui/settlement/panel_settlement_section.h"

namespace proDrav {
namespace {

using support::In;

// Gold that a fresh save holds in the lobby before a match has been paid.
constexpr int kStartGold = 20;
// What `Win` is worth: five kills in Standard.
constexpr int kWinDiamonds = 28 + 5 * 3;
// Sixteen gold for each diamond: 43 diamonds go with 688 gold.
constexpr int kWinGold = kWinDiamonds * 16;

class SettlementScreens : public support::DriverTest {
protected:
    // The preferences are handed over on entering the lobby, so the match starts from them. The
    // last wait lets the match get under way before a test acts in it.
    void StartMatch(const std::string& preferences = "") {
        EnterLobby(preferences);
        Play("tap BtnStandGame\nuntil PanelGame 20\nwait 2");
    }

    void Win() {
        support::StrikeDownFiveRivals();
        Play("until PanelSettlementSection");
    }

    void GoOn() { Play("tap PanelSettlementSection/BtnClose\nuntil PanelSettlementMsg 0.1"); }

    // A win on a fresh save brings the box to 35 of 100, so one that starts at 90 is filled. The
    // waits let the button appear and settle before the tap that starts the opening.
    void OpenBox() {
        StartMatch("set BoxProgress 90");
        Win();
        GoOn();
        Play("until BtnOpenBox 2\nwait 1.5\ntap BtnOpenBox");
    }

    // std::stoi takes a leading sign and stops at the first other character, so "+45" gives 45 and
    // "-10" gives -10. Text that does not start with a number throws.
    int Number(const std::string& path) { return std::stoi(Play("text " + path)); }

    // The character model is the first child of its node, so this needs the reward screen to be
    // open with the model in place.
    static std::string Pose() {
        return In<PanelSettlementMsg>("window/Hero/NodeCharacter")->Child(0)->Get<engine::Animator>()->State();
    }
};

TEST_F(SettlementScreens, EveryModeIsPaidAsShownAndKeptOverARestart) {
    EnterLobby();
    int gold = kStartGold;
    int diamonds = 0;
    for (const std::string mode : {"BtnStandGame", "BtnGroupGame", "BtnClassicGame", "BtnSelfGame"}) {
        SCOPED_TRACE(mode);
        const int oldScore = Progress().GetSectionScroe();
        // No input is given: each mode has to finish by itself within the limit. The wait lets the
        // count on the screen run out, since the labels show intermediate values until then.
        Play("tap " + mode + "\nuntil PanelSettlementSection 220\nwait 3.2");
        EXPECT_EQ(Number("TxtCur"), oldScore + Number("TxtAdd"));
        EXPECT_EQ(Number("TxtCur"), Progress().GetSectionScroe());

        GoOn();
        Play("wait 3.2");
        EXPECT_GT(Number("TxtDiamond"), 0);
        gold += Number("TxtGold");
        diamonds += Number("TxtDiamond");
        Play(fmt::format("expect TxtHorBar {}/1000\nexpect TxtCircleBar {}/100\nexpect TxtLevel {}",
                         Progress().GetCurPlayExp(), Progress().GetBoxProgress(), Progress().GetPlayLevel()));

        Play("tap PanelSettlementMsg/BtnSure\nuntil PanelMain 0.1\nwait 0.5");
        // The sums run over all the modes so far, so an amount paid twice or lost shows up in the
        // lobby after that very match.
        Play(fmt::format("expect TxtMoney {}\nexpect TxtDiamond {}", gold, diamonds));
        EXPECT_FALSE(Main().GetPlayerCharacter());
    }

    // One script is run before and after the restart, and its whole output compared.
    const std::string readProgress = "pref SectionScroe\npref CurPlayExp\npref BoxProgress\ntext PanelMain/TxtLevel";
    const std::string progress = Play(readProgress);
    RestartIntoLobby();
    Play(fmt::format("expect TxtMoney {}\nexpect TxtDiamond {}", gold, diamonds));
    EXPECT_EQ(Play(readProgress), progress);
}

TEST_F(SettlementScreens, AWinPromotesAndLevelsUpHalfwayThroughTheCount) {
    // The win adds 45 to the score of 80, past the section's 100. The experience of 900 rises by
    // 490 to 1390, which is level 4 with 390 left over.
    StartMatch("set SectionScroe 80\nset SectionCurUpExp_Standard 80\nset CurPlayExp 900\nset CurPlayLevel 3");
    Win();
    const SectionSystem& ladder = Data().GetSystem<SectionSystem>();
    const auto badge = In<PanelSettlementSection>("window/RawSection")->Get<RawImage>();
    // Partway through the count the old section must still be shown, with its badge, its limit and
    // no promotion mark. The new badge and limit are expected after two more seconds.
    Play("wait 1.2\nuntil NodeWin 0\nexpect TxtAdd +45\nexpect TxtMax /100\ngone NodePromoted 0");
    EXPECT_EQ(badge->GetTexture(), ladder.GetIconTexture(4000));
    Play("wait 2\nexpect TxtCur 125\nexpect TxtMax /300\nuntil NodePromoted 0");
    EXPECT_EQ(badge->GetTexture(), ladder.GetIconTexture(4001));
    // 125 points less the 100 of the finished section leave 25 in the new one.
    EXPECT_EQ(ladder.GetSectionCurUpExp(GamePattern::Standard), 25);

    GoOn();
    Play("expect TxtJX 5\nuntil ImgMvp 0\nexpect TxtLevel 3\nuntil NodeTip 0");
    Play("wait 3.2\nexpect TxtLevel 4\nexpect TxtHorBar 390/1000\nexpect TxtCircleBar 35/100\ngone NodeMoveBox 0");
    EXPECT_EQ(Pose(), "Win");
    EXPECT_EQ(Data().GetSystem<TaskSystem>().GetDicSave(41003)->Progress, 1) << "the win is counted once";
}

TEST_F(SettlementScreens, AnEmptyPictureOnTheRankedScreenIsAMessageNamingItBeforeAnythingIsPaid) {
    AddResource("Backdrop/Win.texture", "");
    StartMatch();
    const int score = Progress().GetSectionScroe();
    EXPECT_THAT([this] { Win(); },
                testing::ThrowsMessage<drive::CommandFailed>(testing::HasSubstr(
                    "The panel Panel/PanelSettlementSection cannot be read: the texture 'Backdrop/Win'")));
    // The screen failed while it was being read, so neither score nor gold may have moved.
    EXPECT_EQ(Progress().GetSectionScroe(), score);
    EXPECT_EQ(Data().GetGold(), kStartGold);
    // Takes the logged errors without comparing them; the thrown message is what matters here.
    TakeLog(engine::LogLevel::Error);
}

TEST_F(SettlementScreens, ALossCountsDownNoFurtherThanTheStoredTotal) {
    // A loss costs 10 points, but only 4 are stored: the label still says -10 while the total
    // stops at 0.
    StartMatch("set Standard 4004\nset SectionScroe 4");
    Main().GameOver();
    Play("until PanelSettlementSection/NodeLose\nwait 3.2\nexpect TxtAdd -10\nexpect TxtCur 0\nuntil ImgLoseArr 0");
    GoOn();
    Play("gone ImgMvp 0\nuntil NodeLose 0");
    EXPECT_EQ(Pose(), "Fail");
}

TEST_F(SettlementScreens, TheVideoTriplesTheRewardOnce) {
    StartMatch();
    Win();
    GoOn();
    // A failed video leaves the screen open and the plain reward, which was already paid, as it
    // is.
    Play("video fail\ntap BtnShowVideo\nwait 0.5\nuntil PanelSettlementMsg 0");
    EXPECT_EQ(Data().GetGold(), kStartGold + kWinGold);

    // The second tap must not pay again. The video adds twice the reward to the one already paid,
    // 20 + 3 * 688 = 2084 gold in all, and the pop-up lists the tripled amounts and no third
    // entry.
    Play("video success\ntap BtnShowVideo\ntap BtnShowVideo\nuntil PanelMain 1\nwait 3");
    EXPECT_EQ(Data().GetGold(), kStartGold + 3 * kWinGold);
    EXPECT_EQ(Data().GetParameter1(), 3 * kWinDiamonds);
    EXPECT_EQ(Number("PanelReward/TxtCount[0]"), 3 * kWinGold);
    EXPECT_EQ(Number("PanelReward/TxtCount[1]"), 3 * kWinDiamonds);
    Play("gone PanelReward/TxtCount[2] 0");
}

TEST_F(SettlementScreens, ALateVideoPaysAndLeavesTheNextMatchAlone) {
    StartMatch();
    Win();
    GoOn();
    // Leaves the screen and enters the next match while the video is still running. The assertion
    // after it makes sure that the video has not paid yet; otherwise the test would prove nothing.
    Play("tap BtnShowVideo\ntap BtnSure");
    Main().EnterGame();
    ASSERT_EQ(Data().GetGold(), kStartGold + kWinGold);
    Play("wait 1\ngone PanelReward 0");
    EXPECT_EQ(Data().GetGold(), kStartGold + 3 * kWinGold);
    // A video that succeeds on the reward screen leads to the lobby. This late one must add its
    // gold without a pop-up and without ending the running match.
    EXPECT_TRUE(Main().GetPlayerCharacter());
}

TEST_F(SettlementScreens, GameOverNeitherDropsAnEarnedRewardNorStrandsAToast) {
    StartMatch();
    PanelToast::Show("一");
    KivGame::OpenAd([] { Data().IncomeExpensesMoney(1); });
    Play("wait 0.05");
    // Makes sure that the game over falls between the start of the ad and its answer.
    ASSERT_EQ(Data().GetGold(), kStartGold);
    Main().GameOver();
    Play("gone PanelToast 1.1");
    EXPECT_EQ(Data().GetGold(), kStartGold + 1);
}

TEST_F(SettlementScreens, TheGameIsPlayedAndPaidWithoutHostAndLibrary) {
    // The settings are changed before the lobby is entered, as the game starts up with them.
    m_settings.hasHost = false;
    m_settings.libraryDir = m_dataDir.Path();
    EnterLobby();
    // The posted call fails and is logged as an exception, and the game has to go on from there.
    KivThread::post([] { KivSdk::showToast("lost"); });
    Play("tap NodeMoney/BtnAddGold\nwait 0.3\ntap NodeGold/BtnAddGold\nwait 1\ntap BtnCloseGold\nexpect TxtMoney 20");
    EXPECT_THAT(TakeLog(engine::LogLevel::Exception), testing::ElementsAre(testing::HasSubstr("Kivsdk_showToast")));

    Play("tap BtnSetting\nwait 0.5\ntap PanelSetting/BtnClose\ngone BtnOppo 0");
    // This match is steered by hand: the rocker is held while the bomb button is tapped, and
    // released only after the bomb is out.
    Play("tap BtnStandGame\nuntil PanelGame 20\nwait 1.6\ndrag PanelGame/Rocker 80 60\ntap PanelGame/BtnBomb");
    Play("until BombGroup/Bomb 0\nwait 1\nrelease\nuntil PanelSettlementSection 220");
    GoOn();
    Play("wait 3.2\ntap BtnShowVideo\nwait 1");
    const int earned = Number("TxtGold");
    EXPECT_GT(earned, 0);
    // The tap on the video button brought nothing extra, so the gold is the start amount plus what
    // the screen showed.
    Play(fmt::format("tap BtnSure\nuntil PanelMain 0.1\nexpect TxtMoney {}", kStartGold + earned));
}

TEST_F(SettlementScreens, TheBoxOpensOnceAndItsVideoPaysOnceEvenAfterClosing) {
    OpenBox();
    // OpenBox has already tapped the button once; this second tap must not open the box again,
    // hence one item 2005.
    Play("wait 1.5\ntap BtnOpenBox\nuntil PanelBoxReward 1\ngone NodeMoveBox 0\nwait 0.3");
    EXPECT_EQ(OwnedCount(2005), 1);

    Play("tap BtnGetAll\ntap BtnGetAll\ntap BtnGetOne");
    // The pop-up's video has been started but has not answered yet. Its 600 gold and 40 diamonds
    // come later, when the pop-up is gone, and once despite the two taps.
    ASSERT_EQ(Data().GetGold(), kStartGold + kWinGold);
    Play("wait 3\ngone PanelBoxReward 0");
    EXPECT_EQ(OwnedCount(2005), 1);
    EXPECT_EQ(Data().GetGold(), kStartGold + kWinGold + 600);
    EXPECT_EQ(Data().GetParameter1(), kWinDiamonds + 40);
}

TEST_F(SettlementScreens, TheBoxPopUpStaysUntilAVideoSucceeds) {
    OpenBox();
    Play("until PanelBoxReward 3\nwait 0.5\nvideo fail\ntap BtnGetAll\nwait 0.5\nuntil PanelBoxReward 0");
    // After the failed video only the win's 43 diamonds are there. The success then adds 40 and
    // closes the pop-up.
    EXPECT_EQ(Data().GetParameter1(), kWinDiamonds);
    Play("video success\ntap BtnGetAll\ngone PanelBoxReward 0.5");
    EXPECT_EQ(Data().GetParameter1(), kWinDiamonds + 40);
}

TEST_F(SettlementScreens, LeavingWhileTheBoxOpensShowsNoPopUp) {
    OpenBox();
    // The wait runs past the moment when the pop-up would have appeared over the lobby.
    Play("tap BtnSure\nwait 3\nuntil PanelMain 0\ngone PanelBoxReward 0");
}

TEST_F(SettlementScreens, ATestMapStartedOverTheResultsPaysThemAndClearsThemAway) {
    StartMatch();
    Win();
    // Starts another map straight from the ranked screen, before the reward screen has been
    // reached. The win must be paid all the same and both result screens taken down.
    Main().TestSetMapData(Tables().GetMapGreateDataList().back().MapData);
    EXPECT_FALSE(UI().GetPanel<PanelSettlementSection>());
    EXPECT_FALSE(UI().GetPanel<PanelSettlementMsg>());
    EXPECT_EQ(Data().GetGold(), kStartGold + kWinGold);
}

TEST_F(SettlementScreens, TheLobbyAfterATestMatchShowsWhatItEarned) {
    EnterLobby("set CurPlayExp 900\nset CurPlayLevel 3");
    // The pattern is set by hand because no mode button is tapped on this way into a match.
    Main().SetGamePattern(GamePattern::Standard);
    Main().TestSetMapData(Tables().GetMapGreateDataList().back().MapData);
    Play("until PanelGame 20\nwait 2");
    Win();
    GoOn();
    Play("tap PanelSettlementMsg/BtnSure\nuntil PanelMain 0.2\nexpect PanelMain/TxtLevel LV4");
}

}  // namespace
}  // namespace proDrav
