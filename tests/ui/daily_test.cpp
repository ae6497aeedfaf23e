#include "engine/ui/scroll_view.h"
#include "support/driver_test.h"
#include "systems/rewards.h"
#include "systems/sign_system.h"
#include "systems/task_system.h"
#include "ui/daily/panel_task.h"
#include "ui/daily/panel_tips.h"

namespace proDrav {
namespace {

class DailyPanels : public support::DriverTest {
protected:
    /// Waits out the banner of the login task.
    void EnterQuietLobby(const std::string& preferences = "") {
        EnterLobby(preferences);
        Play("wait 1.5");
    }

    static TaskSystem& Tasks() { return Data().GetSystem<TaskSystem>(); }
};

TEST_F(DailyPanels, FragmentsAndSkinsReachTheirRecords) {
    EnterQuietLobby("set SignDay 30004");
    Data().GetSystem<SignSystem>().IsCanGoSign = true;
    for (const std::string day : {"30005", "30006", "30007"}) {
        Play("tap NodeDay" + day + "/BtnClick\nwait 0.5\ntap PanelReward/BtnSure");
        if (day != "30007") Play("tap BtnSign\nwait 0.5");
    }
    EXPECT_EQ(Progress().GetRoleAttribute(1012).CurDebris, 10);
    EXPECT_TRUE(Progress().IsRoleHasSkin(3013));

    Tasks().SetTaskAllProgress(GameOtherType::WeekTask, 800);
    Play("gone BtnSign 0\ntap BtnTask\nwait 0.5\ntap BtnWeekTask");
    Play("gone NodeReward4/BtnClick 0\ntap NodeReward3/BtnClick");
    EXPECT_EQ(Progress().GetRoleAttribute(1024).CurDebris, 10);
}

TEST_F(DailyPanels, VideoPaysItsGroupAfterThePanelHasClosed) {
    EnterQuietLobby();
    Play("tap BtnTask\nwait 0.5\ntap BtnWeekTask\ntap BtnAddMore");
    UI().HidePanel<PanelTask>();
    ASSERT_EQ(Tasks().GetTaskAllProgress(GameOtherType::WeekTask), 0);
    Play("wait 1\ngone PanelTask 0");
    EXPECT_EQ(Tasks().GetTaskAllProgress(GameOtherType::WeekTask), 100);
}

TEST_F(DailyPanels, ATierOnShowAtMidnightPaysOnlyFromTheNewDay) {
    EnterQuietLobby();
    Tasks().SetTaskAllProgress(GameOtherType::DayTask, 100);
    Play("tap BtnTask\nwait 0.5\nuntil NodeReward0/BtnClick 0");
    const int gold = Data().GetGold();

    Play("date 2027-01-06T00:01\ntap NodeReward0/BtnClick\nwait 0.5");
    EXPECT_EQ(Data().GetGold(), gold);
    Play("gone PanelReward 0\ngone NodeReward0/BtnClick 0\nexpect TxtCurActive 0");
    EXPECT_EQ(Tasks().GetGetStatus(GameOtherType::DayTask, 0), 0);

    Tasks().SetTaskAllProgress(GameOtherType::DayTask, 100);
    Play("tap BtnWeekTask\ntap BtnDayTask\ntap NodeReward0/BtnClick\nwait 0.5\nuntil PanelReward 0");
    EXPECT_EQ(Tasks().GetGetStatus(GameOtherType::DayTask, 0), 1);
}

TEST_F(DailyPanels, TabsShareTheCardsAndScrollBackUp) {
    EnterQuietLobby();
    Play("tap BtnTask\nwait 0.5\nuntil NodeTaskItem[8] 0\nexpect NodeTaskItem[8]/TxtName 小岛你好");
    const auto list = UI().GetPanel<PanelTask>()->Object()->Find<engine::ScrollView>("window/NodeTaskList");
    list->SetVerticalPosition(0.6f);
    Play("tap BtnWeekTask\nwait 1.1\ngone NodeTaskItem[8] 0");
    Play("expect NodeTaskItem[7]/TxtCurProgress 1\nexpect NodeTaskItem[7]/TxtProgress /5");
    EXPECT_FLOAT_EQ(list->VerticalPosition(), 1);
    Play("until NodeWeekTips 0\nwait 4\ngone NodeWeekTips 0\ngone NodeDayTips 0\nwait 5\nuntil NodeWeekTips 0");
}

TEST_F(DailyPanels, BannerShowsWhatWasFinishedWhileItWasClosedOneByOne) {
    EnterQuietLobby();
    PanelTips::Close();
    Tasks().UpdateDayTask(GameOtherType::TaskPlayCount, 4);
    Play("wait 1\ngone PanelTips 0");

    PanelTips::Show();
    PanelTips::Show();
    Play("wait 1.4\nexpect NodeTip/TxtTitle 热热身\nwait 0.2\nexpect NodeTip/TxtTitle 越玩越起劲");
    Play("wait 1.5\ngone NodeTip 0");
    Tasks().UpdateDayTask(GameOtherType::TaskHelpCount, 1);
    Play("expect NodeTip/TxtContent 救出1名队友");
}

}  // namespace
}  // namespace proDrav
