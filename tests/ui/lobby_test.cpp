/*
 * Checks the lobby and what opens over it: the loading bar, stored progress, model stands, pairing
 * for a match, and the pop-ups for money, rewards and short messages. Stored values go in as
 * script lines before the lobby opens, and Play then taps and waits by object path. The number
 * after until or gone bounds the wait, so 0 asks for the state at once. Where a script cannot see
 * enough, In looks up an object inside an open panel.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "drive/object_path.h"
#include "engine/core/files.h"
#include "engine/host/screen.h"
#include "engine/render/animator.h"
#include "engine/render/surface.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "systems/rewards.h"
#include "ui/lobby/panel_main.h"
#include "ui/popups/panel_add_money.h"
#include "ui/popups/panel_money_less.h"
#include "ui/popups/panel_reward.h"
#include "ui/popups/panel_toast.h"

namespace proDrav {
namespace {

using support::In;

class LobbyTest : public support::DriverTest {
protected:
    // The cards sit in this node in the order they are dealt; the reward panel has to be open.
    static ObjectRef Cards() { return In<PanelReward>("window/NodeScrollReward/Content"); }
};

TEST_F(LobbyTest, LoadingBarRunsItsLengthInFiveSeconds) {
    // Brackets the five seconds: no lobby at 4.9, but there by 5.1.
    Play("tap PanelStart/Button\nuntil PanelStartLoading\nwait 4.9\ngone PanelMain 0\nuntil PanelMain 0.2");
    const ObjectRef window = In<PanelMain>("../PanelStartLoading(Clone)/window");
    EXPECT_EQ(window->Find<Text>("TxtProgress")->GetText(), "100");
    // The point has come to the right end of the bar's own rectangle, so the whole length was run.
    EXPECT_NEAR(window->Find("ImgPoint")->LocalPosition().x, window->Find("ImgBar")->LocalRect().max.x, 0.1);
}

TEST_F(LobbyTest, ShowsTheStoredProgressAndGrantsTheFirstRunData) {
    // The stored indexes count from zero: character 2 is CharacterC and bomb 5 has the icon 3005.
    // An experience of 250 fills a quarter of the bar.
    EnterLobby("set MyBest 1\nset CharacterIndex 2\nset BombIndex 5\nset CurPlayLevel 7\nset CurPlayExp 250\n");
    Play("expect TxtName 企鹅船长\nexpect TxtLevel LV7\nexpect TxtSectionName 青铜\nuntil Character/CharacterC");
    Play("gone BtnSign 0\nwait 1\ngone BtnOppo 0");
    EXPECT_EQ(In<PanelMain>("Panel/NodeUserMsg/ImgBar")->Get<Image>()->FillAmount(), 0.25f);
    const auto bomb = In<PanelMain>("Panel/Character/Bomb/Model/Bomb")->Get<engine::Surface>();
    EXPECT_EQ(bomb->GetMaterial()->GetTexture("_MainTex"), LoadItemIcon(3005));
    EXPECT_EQ(Progress().GetRoleHasSkin(), (std::vector{3000, 3001}));
    EXPECT_EQ(Progress().GetRoleAttribute(1000).CurLevel, 1);

    Data().IncomeExpensesMoney(15000);
    Data().IncomeExpensesParameter1(320);
    // Amounts in the tens of thousands are cut to one decimal of 10000, so 15000 on top of the
    // starting money still reads 1.5W.
    Play("expect TxtMoney 1.5W\nexpect TxtDiamond 320");
}

TEST_F(LobbyTest, SignInBadgeFollowsTheDaysClaimed) {
    EnterLobby("set SignDay 30001\n");
    Play("until PanelSign 0\nuntil ImgSign1 0\ngone ImgSign2 0\nset SignDay 30002");
    // Changing the stored day is not enough; this call makes the lobby read it again and move the
    // badge.
    EXPECT_EQ(FuncEvent::InvokeAction("PanelMain", "__ChangeSign"), 1);
    Play("until ImgSign2 0\ngone ImgSign1 0\nset SignDay 30007");
    EXPECT_EQ(FuncEvent::InvokeAction("PanelMain", "__ChangeSign", 0, -1), 0);
    // With the seventh day claimed there is nothing left to sign for, and the button goes.
    Play("gone PanelMain/BtnSign 0");
}

TEST_F(LobbyTest, ADamagedPanelOrFontIsAMessageNamingItNotACrashOrALobbyThatNeverComes) {
    const struct {
        const char* file;
        const char* script;
        const char* message;
    } cases[] = {
        {"Panel/PanelReward.template", "tap PanelStart/Button\nuntil PanelSign 20\nwait 0.5\ntap NodeDay30001/BtnClick",
         "The panel Panel/PanelReward cannot be read"},
        {"Panel/PanelEgg.template",
         "set SignDay 30007\ntap PanelStart/Button\nuntil PanelMain 20\ntap PanelMain/BtnEgg",
         "The panel Panel/PanelEgg cannot be read"},
        {"Font/Common/numCommon.font", "tap PanelStart/Button\nuntil PanelMain 20",
         "The panel Panel/PanelStartLoading cannot be read: the font 'Font/Common/numCommon'"},
    };
    // Kept before the first file is replaced, so that the intact contents can be read from here
    // later.
    const std::string baked = m_settings.resourceDir;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        AddResource(test.file, "{");
        // The first case runs in the game as it was started; the later ones need a restart to meet
        // their damaged file.
        if (&test != cases) Play("restart");
        EXPECT_THAT([&] { Play(test.script); },
                    testing::ThrowsMessage<drive::CommandFailed>(testing::AllOf(
                        testing::HasSubstr(test.message), testing::HasSubstr("build the game's content again"))));
        // Puts the file back, so that the next case fails on its own file and not on this one.
        AddResource(test.file, *engine::ReadFile(baked + "/" + test.file));
    }
    // Takes the errors provoked above out of the log, as they are expected here.
    TakeLog(engine::LogLevel::Error);
}

TEST_F(LobbyTest, EachDragTurnsAStandsModelADegreeAPixelOfItsOwnWay) {
    m_settings.width = 2560;
    m_settings.height = 1080;
    EnterLobby();
    const struct {
        const char* open;
        const char* stand;
    } stands[] = {
        {"", "PanelMain/Character"},
        {"tap BtnRole\nuntil PanelCharacter\nwait 0.5", "PanelCharacter/CharacterGroup/Character"},
        {"tap BtnUserInfo\nuntil PanelUserInfo\nwait 0.5", "PanelUserInfo/NodeCharacter"},
    };
    for (const auto& stand : stands) {
        SCOPED_TRACE(stand.stand);
        // The first stand uses the lobby just entered; the others begin again from a new one, with
        // no panel left open.
        if (&stand != stands) RestartIntoLobby();
        Play(stand.open);
        const ObjectRef model = drive::FindActive(std::string(stand.stand) + "/CharacterA");
        ASSERT_TRUE(model);
        // Every drag starts where the first one did, so each of these began away from where the last one ended.
        for (const float pixels : {100.0f, 100.0f, -100.0f, 40.0f}) {
            const float before = engine::ToEuler(model->LocalRotation()).y;
            // The script measures drags in units, so the pixels are converted first.
            Play(fmt::format("drag {}/Drag {} 0\nrelease", stand.stand, pixels / engine::Screen::PixelsPerUnit()));
            // A drag to the right turns the model by a negative angle. The remainder brings the
            // difference between -180 and 180, so passing the full turn does no harm: from 30 to
            // 290 is 260, which becomes -100.
            EXPECT_NEAR(std::remainder(engine::ToEuler(model->LocalRotation()).y - before, 360.0f), -pixels, 0.1)
                << "after a drag of " << pixels;
        }
        EXPECT_EQ(model->Get<engine::Animator>()->State(), "Diz");
    }
}

TEST_F(LobbyTest, WhilePairingOnlyCancelTakesAPress) {
    EnterLobby();
    Play("tap BtnClassicGame\nuntil BGGroup/ClassicGame 0\ngone BGGroup/StandGame 0\nexpect WaitTime 00:00");
    for (const char* path : {"Panel/BtnSetting", "Panel/NodeBottom/BtnRole", "Panel/NodeMoney/Gold/BtnAddGold"}) {
        // Asks what a press at the button's place would hit. The pairing cover must be on top,
        // even though the buttons still show under it.
        EXPECT_EQ(engine::Pointers::HitTest(In<PanelMain>(path)->Position())->Object().Name(), "NodePairing") << path;
    }
    // Cancelled shortly before the match would start. The wait is longer than pairing takes, so a
    // start that was not called off would show.
    Play("wait 0.8\ntap BtnCancel\nwait 2\nuntil NodeGame 0");

    // Left alone, pairing takes about a second: the lobby is still there at 0.9 and gone by 1.1.
    Play("tap BtnGroupGame\nwait 0.9\nuntil PanelMain 0\ngone PanelMain 0.2");
    EXPECT_EQ(Main().GetGamePattern(), GamePattern::TeamSports);
}

TEST_F(LobbyTest, RandomButtonReachesEveryMode) {
    EnterLobby();
    std::set<std::string> pictures;
    for (int i = 0; i < 24; ++i) {
        Play("tap BtnRandomGame");
        for (const std::string picture : {"StandGame", "GroupGame", "ClassicGame", "SelfGame"}) {
            // Adding a picture already seen changes nothing, so four entries at the end mean that
            // every mode came up. Cancelling in each round keeps a match from starting.
            if (In<PanelMain>("Panel/NodePairing/BGGroup/" + picture)->IsActive()) pictures.insert(picture);
        }
        Play("tap BtnCancel");
    }
    EXPECT_EQ(pictures.size(), 4U);
}

TEST_F(LobbyTest, ClosingItWhilePairingStartsNoMatch) {
    EnterLobby();
    Play("tap BtnStandGame");
    UI().HidePanel<PanelMain>();
    // Twice as long as pairing takes, so a start that outlived the lobby would show.
    Play("wait 2\ngone PanelMatchLoading 0");
}

TEST_F(LobbyTest, GoldVideoPaysOnSuccessAndClosesOnlyItsOwnPopUp) {
    EnterLobby();
    // A failed video leaves the starting 20 as it is, and the next one pays 2000 on top.
    Play("video fail\ntap NodeMoney/BtnAddGold\nwait 0.3\ntap NodeGold/BtnAddGold\nwait 0.5\nexpect TxtMoney 20");
    Play("video success\ntap NodeGold/BtnAddGold\ngone PanelAddMoney 1\nexpect TxtMoney 2020");
    Play("expect PanelToast/TxtContent 获取金币成功");

    Play("tap NodeMoney/BtnAddGold\nwait 0.3\ntap NodeGold/BtnAddGold");
    // The pop-up that asked for the video goes while it runs, and another of the same type takes
    // its place. The gold still arrives, 2020 to 4020, but the new pop-up must stay open.
    UI().HidePanel<PanelAddMoney>();
    UI().ShowPanel<PanelAddMoney>(panelLevel::Tips)->SetMoneyType(MoneyType::Diamond);
    Play("wait 0.5\nexpect TxtMoney 4020\nuntil PanelAddMoney 0");
}

TEST_F(LobbyTest, TicketPurchaseDetoursThroughTheDiamondView) {
    EnterLobby();
    Data().SetParameter1(250);
    // The count before the purchase, since a new player may own tickets already.
    const int tickets = OwnedCount(2005);
    UI().ShowPanel<PanelMoneyLess>(panelLevel::Window)->SetType(MoneyType::Tick);
    // Taking ten away stops at zero, and three single steps make 3. The 250 diamonds do not pay
    // for them, so the first purchase takes nothing and leads to the diamond view. Once that has
    // added diamonds and is closed, the 3 is still chosen and the second purchase leaves 50.
    Play(R"(wait 0.3
        until PanelMoneyLess/NodeTick 0
        gone PanelMoneyLess/NodeGold 0
        tap BtnSure
        wait 0.3
        tap BtnLessTen
        expect TxtNeedDiamond 0
        tap BtnAddOne
        tap BtnAddOne
        tap BtnAddOne
        tap BtnTickBuy
        expect TxtDiamond 250
        tap NodeDiamond/BtnAddDiamond
        wait 0.5
        tap BtnCloseDiamond
        expect TxtBuyTick 3
        tap BtnTickBuy
        gone PanelAddMoney 0
        expect TxtDiamond 50)");
    EXPECT_EQ(OwnedCount(2005), tickets + 3);
}

TEST_F(LobbyTest, ToastKeepsItsTextForASecondAndLetsPressesThrough) {
    EnterLobby();
    PanelToast::Show("一");
    Play("wait 0.5");
    // Called while the first message is up, this one is dropped: the text stays, and the time is
    // not extended either, since the toast is gone about a second after the first call. The tap in
    // between reaches the button under it.
    PanelToast::Show("二");
    Play("expect PanelToast/TxtContent 一\ntap BtnRank\ngone PanelToast 0.6");
    PanelToast::Show("三");
    Play("expect PanelToast/TxtContent 三");
}

TEST_F(LobbyTest, RewardsAreDealtOneByOneWithTheirGrantedCounts) {
    EnterLobby();
    // Both groups go into one row in this order. The card shows what is granted and not what was
    // asked for: one of 2003 gives 200 and one of 2001 gives 3.
    PanelReward::ShowEggReward({{"2000", {{2003, 1}, {2004, 1}, {2001, 1}}}, {"1000", {{1006, 2}, {1999, 1}}}});
    Play("wait 0.5");
    // Two of the five cards are out after half a second, so they come one at a time.
    EXPECT_EQ(Cards()->ChildCount(), 2);
    Play("wait 1.5");
    std::string counts;
    for (const ObjectRef& card : Cards()->Children()) counts += card->Find<Text>("RawIcon/TxtCount")->GetText() + ' ';
    EXPECT_EQ(counts, "200 1 3 2 1 ");
    EXPECT_EQ(Cards()->Child(4)->Find<Text>("TxtName")->GetText(), "暂无配置");
    EXPECT_EQ(Cards()->Child(4)->Find<RawImage>("RawIcon")->GetTexture(), nullptr);

    // Cards that are still due when it closes reach neither it nor the next one.
    PanelReward::Show({{2000, 1}, {2001, 1}, {2002, 1}});
    Play("tap PanelReward/BtnSure");
    PanelReward::Show({{3004, 1}});
    // Long enough for the three cards of the closed panel to have come; the one card counted
    // belongs to the second call.
    Play("wait 2");
    EXPECT_EQ(Cards()->ChildCount(), 1);
}

}  // namespace
}  // namespace proDrav
