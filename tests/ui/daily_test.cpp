/*
 * Checks the sign-in, the task screen with its reward tiers, and the banner that announces
 * finished tasks. Play sends script lines such as tap, wait, until, gone and expect to the running
 * game, while the tests set and read progress through the systems themselves. Tests start from
 * EnterQuietLobby, so that the login task's banner does not mix with what they look for.
 * BannerPlace makes one long tour of the screens at each window size, records the area that the
 * banner sweeps, and holds it against the buttons and titles found there.
 */
#include <fmt/core.h>

#include <tuple>
#include <utility>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "support/on_screen.h"
#include "support/scoring.h"
#include "systems/rewards.h"
#include "systems/sign_system.h"
#include "systems/task_system.h"
#include "ui/daily/panel_task.h"
#include "ui/daily/panel_tips.h"
#include "ui/lobby/panel_main.h"
#include "ui/roles/panel_character.h"
#include "ui/settlement/panel_settlement_msg.h"
#include "ui/store/panel_egg.h"
#include "ui/store/panel_shop.h"

namespace proDrav {
namespace {

using support::In;

class DailyPanels : public support::DriverTest {
protected:
    /// Waits out the banner of the login task.
    void EnterQuietLobby(const std::string& preferences = "") {
        EnterLobby(preferences);
        // The login task finishes on entering, and its banner has gone after this time.
        Play("wait 1.5");
    }

    static TaskSystem& Tasks() { return Data().GetSystem<TaskSystem>(); }
};

TEST_F(DailyPanels, FragmentsAndSkinsReachTheirRecords) {
    // Four days count as claimed, so the loop goes on with the fifth.
    EnterQuietLobby("set SignDay 30004");
    Data().GetSystem<SignSystem>().IsCanGoSign = true;
    for (const std::string day : {"30005", "30006", "30007"}) {
        Play("tap NodeDay" + day + "/BtnClick\nwait 0.5\ntap PanelReward/BtnSure");
        // The sign-in screen has to be opened again after each claim. After the seventh day there
        // is no button left to open it with, as checked further down.
        if (day != "30007") Play("tap BtnSign\nwait 0.5");
    }
    EXPECT_EQ(Progress().GetRoleAttribute(1012).CurDebris, 10);
    EXPECT_TRUE(Progress().IsRoleHasSkin(3013));

    // Enough for the fourth tier but not for the fifth, whose claim button stays hidden.
    Tasks().SetTaskAllProgress(GameOtherType::WeekTask, 800);
    Play("gone BtnSign 0\ntap BtnTask\nwait 0.5\ntap BtnWeekTask");
    Play("gone NodeReward4/BtnClick 0\ntap NodeReward3/BtnClick");
    EXPECT_EQ(Progress().GetRoleAttribute(1024).CurDebris, 10);
}

TEST_F(DailyPanels, VideoPaysItsGroupAfterThePanelHasClosed) {
    EnterQuietLobby();
    Play("tap BtnTask\nwait 0.5\ntap BtnWeekTask\ntap BtnAddMore");
    // The panel goes while the video is still running, so the payment cannot depend on the panel
    // being there.
    UI().HidePanel<PanelTask>();
    // Proves that the payment is still due; were it already made, the check after the wait would
    // show nothing.
    ASSERT_EQ(Tasks().GetTaskAllProgress(GameOtherType::WeekTask), 0);
    Play("wait 1\ngone PanelTask 0");
    EXPECT_EQ(Tasks().GetTaskAllProgress(GameOtherType::WeekTask), 100);
}

TEST_F(DailyPanels, ATierOnShowAtMidnightPaysOnlyFromTheNewDay) {
    EnterQuietLobby();
    // Makes the first tier ready to claim on the old day.
    Tasks().SetTaskAllProgress(GameOtherType::DayTask, 100);
    Play("tap BtnTask\nwait 0.5\nuntil NodeReward0/BtnClick 0");
    const int gold = Data().GetGold();

    // The day changes while the panel still offers the old tier. The tap pays nothing and brings
    // the panel up to date: no claim button and an activity of 0.
    Play("date 2027-01-06T00:01\ntap NodeReward0/BtnClick\nwait 0.5");
    EXPECT_EQ(Data().GetGold(), gold);
    Play("gone PanelReward 0\ngone NodeReward0/BtnClick 0\nexpect TxtCurActive 0");
    EXPECT_EQ(Tasks().GetGetStatus(GameOtherType::DayTask, 0), 0);

    Tasks().SetTaskAllProgress(GameOtherType::DayTask, 100);
    // Going to the other tab and back redraws the tiers from the new progress, and now the same
    // tap pays.
    Play("tap BtnWeekTask\ntap BtnDayTask\ntap NodeReward0/BtnClick\nwait 0.5\nuntil PanelReward 0");
    EXPECT_EQ(Tasks().GetGetStatus(GameOtherType::DayTask, 0), 1);
}

TEST_F(DailyPanels, TabsShareTheCardsAndScrollBackUp) {
    EnterQuietLobby();
    // The day has at least nine cards and the week exactly eight, so the ninth must disappear on
    // changing tabs, and the eighth must show the week's figures.
    Play("tap BtnTask\nwait 0.5\nuntil NodeTaskItem[8] 0\nexpect NodeTaskItem[8]/TxtName 小岛你好");
    const auto list = UI().GetPanel<PanelTask>()->Object()->Find<engine::ScrollView>("window/NodeTaskList");
    // Scrolls away from the top, which is 1, so that the return there after the change of tab can
    // be seen.
    list->SetVerticalPosition(0.6f);
    Play("tap BtnWeekTask\nwait 1.1\ngone NodeTaskItem[8] 0");
    Play("expect NodeTaskItem[7]/TxtCurProgress 1\nexpect NodeTaskItem[7]/TxtProgress /5");
    EXPECT_FLOAT_EQ(list->VerticalPosition(), 1);
    // The week's tip comes and goes by itself: after 4 seconds neither tip shows, and 5 seconds
    // later the week's is back.
    Play("until NodeWeekTips 0\nwait 4\ngone NodeWeekTips 0\ngone NodeDayTips 0\nwait 5\nuntil NodeWeekTips 0");
}

TEST_F(DailyPanels, BannerShowsWhatWasFinishedWhileItWasClosedOneByOne) {
    EnterQuietLobby();
    PanelTips::Close();
    // Four games finish two tasks at once while there is no banner to tell of them, and finishing
    // them does not open it.
    Tasks().UpdateDayTask(GameOtherType::TaskPlayCount, 4);
    Play("wait 1\ngone PanelTips 0");

    PanelTips::Show();
    // A second call must neither restart the run nor show a task twice.
    PanelTips::Show();
    // Each task keeps the banner for about 1.5 seconds: the first is still there at 1.4, the
    // second has followed at 1.6, and at 3.1 the list is empty.
    Play("wait 1.4\nexpect NodeTip/TxtTitle 热热身\nwait 0.2\nexpect NodeTip/TxtTitle 越玩越起劲");
    Play("wait 1.5\ngone NodeTip 0");
    Tasks().UpdateDayTask(GameOtherType::TaskHelpCount, 1);
    Play("expect NodeTip/TxtContent 救出1名队友");
}

/// Banners at one window size, from 4:3 to 21:9.
class BannerPlace : public DailyPanels, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Every place that the banner takes on its way down and up again, while the screen stays as it is.
    engine::Rect Sweep() {
        // Puts a task straight into the list of finished ones, so the banner can be called on
        // every screen without real progress.
        Tasks().FinishList.push_back(Tasks().GetList(GameOtherType::DayTask).front());
        FuncEvent::InvokeAction("PanelTips", "__SetTip");
        const ObjectRef tip = In<PanelTips>("window/NodeTip");
        engine::Rect swept = support::OnScreen(tip);
        // Steps of 0.02 seconds follow the banner until it hides itself, and the area grows to
        // hold each place it was seen in.
        for (; tip->IsActive(); Play("wait 0.02")) {
            const engine::Rect now = support::OnScreen(tip);
            swept = {glm::min(swept.min, now.min), glm::max(swept.max, now.max)};
        }
        return swept;
    }

    /// Lettering may run out of its rectangle, to either side as its alignment has it.
    static engine::Rect Inked(const ObjectRef& title) {
        engine::Rect place = support::OnScreen(title);
        if (const auto text = title->Get<engine::Text>()) {
            // The excess goes on both sides, since the alignment is not looked at: lettering 120
            // wide in a place 100 wide adds 20 left and right. Shorter lettering gives 0, so the
            // rectangle never shrinks.
            const Vec2 beyond = glm::max(text->Extent() - place.Size(), Vec2(0));
            place = {place.min - beyond, place.max + beyond};
        }
        return place;
    }

    static void CollectTitles(const ObjectRef& object, std::vector<ObjectRef>& titles) {
        // A hidden object ends the search here with everything below it, so titles of closed pages
        // do not count.
        if (!object->IsActive()) return;
        const std::string& name = object->Name();
        if (name == "Title" || name == "Ribbon" || name == "Emblem") titles.push_back(object);
        for (const ObjectRef& child : object->Children()) CollectTitles(child, titles);
    }

    /// Waits for the screen of `Panel` to settle, then lets a banner pass over it.
    template <class Panel>
    void ExpectUncovered(const std::string& screen) {
        Play("wait 1");
        const engine::Rect banner = Sweep();
        const ObjectRef root = UI().GetPanel<Panel>()->Object();
        std::vector<ObjectRef> buttons;
        support::CollectButtons(root, buttons);
        std::vector<ObjectRef> titles;
        CollectTitles(root, titles);
        // The comparisons are strict, so places that only touch do not overlap: a button whose top
        // is at 500 is clear of a banner whose lowest edge is at 500.
        const auto overlap = [&banner](const engine::Rect& place) {
            return place.min.x < banner.max.x && banner.min.x < place.max.x && place.min.y < banner.max.y &&
                   banner.min.y < place.max.y;
        };
        for (const ObjectRef& button : buttons) {
            EXPECT_FALSE(overlap(support::OnScreen(button))) << screen << ": " << button->Name();
        }
        for (const ObjectRef& title : titles) EXPECT_FALSE(overlap(Inked(title))) << screen << ": " << title->Name();
    }
};

TEST_P(BannerPlace, CoversNoButtonAndNoTitleOfTheScreensItComesDownOn) {
    // Has to come before the lobby is entered, since the window takes its size from the settings
    // at the start.
    std::tie(m_settings.width, m_settings.height) = GetParam();
    EnterQuietLobby();
    ExpectUncovered<PanelMain>("lobby");
    Play("tap BtnShop\nuntil PanelShop");
    ExpectUncovered<PanelShop>("shop");
    Play("tap PanelShop/BtnClose\ngone PanelShop\ntap BtnEgg\nuntil PanelEgg");
    ExpectUncovered<PanelEgg>("gacha");
    Play("tap PanelEgg/BtnBack\ngone PanelEgg\ntap BtnRole\nuntil PanelCharacter");
    ExpectUncovered<PanelCharacter>("characters");
    Play("tap PanelCharacter/BtnBack\ngone PanelCharacter\ntap BtnTask\nuntil PanelTask");
    ExpectUncovered<PanelTask>("tasks");

    Play("tap PanelTask/BtnClose\ngone PanelTask\ntap BtnStandGame\nuntil PanelGame 20\nwait 2");
    // Ending the match before anything was won leads to the defeat screen; the next match is won
    // by striking down five rivals.
    Main().GameOver();
    Play("until PanelSettlementSection\nwait 3.5\ntap PanelSettlementSection/BtnClose\nuntil NodeLose");
    ExpectUncovered<PanelSettlementMsg>("defeat");

    Play("tap PanelSettlementMsg/BtnSure\nuntil PanelMain\nwait 0.5\ntap BtnStandGame\nuntil PanelGame 20\nwait 2");
    support::StrikeDownFiveRivals();
    Play("until PanelSettlementSection\nwait 3.5\ntap PanelSettlementSection/BtnClose\nuntil NodeWin");
    ExpectUncovered<PanelSettlementMsg>("win");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerPlace,
                         testing::Values(std::pair(800, 600), std::pair(1024, 768), std::pair(1280, 615),
                                         std::pair(1920, 1080), std::pair(2240, 1080), std::pair(2560, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace proDrav
