/*
 * Drives the task and sign-in systems by setting the clock and restarting, and checks what is left
 * afterwards. The task tests build a TaskSystem on the small table m_rows, while the sign-in test
 * uses the run's own system. Progress, points and claims belong to a group and are cleared once a
 * call finds that its day or week has turned, so the tests move the clock first and then ask for
 * the list.
 */
#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "engine/storage/prefs.h"
#include "framework/func_event.h"
#include "support/data_test.h"
#include "systems/sign_system.h"
#include "systems/task_system.h"

namespace proDrav {
namespace {

using enum GameOtherType;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kWednesdayMorning = 1'799'229'600;  // 6 January 2027, 10:00 UTC.

class DailyTest : public support::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::WallClock::Set(kWednesdayMorning);
    }

    static std::vector<int> Ids(const auto& tasks) {
        std::vector<int> ids;
        for (const auto* task : tasks) ids.push_back(task->ID);
        return ids;
    }

    // Rows 40999, 41999 and 42999 each head a group and hold its rewards as points&item&count. The
    // tasks follow their head, with kind, target and points: 41000 asks for 3 kills and pays 10.
    // Row 42999 has a target of 1 as well, yet it is no task, and six kills leave it out of
    // FinishList.
    const std::vector<PatternTaskListDefine> m_rows{{40999, "", "10&2003&5|20&3001&1"}, {41000, "", "", 40002, 3, 10},
                                                    {41001, "", "", 40001, 2, 5},       {41999, "", "50&2004&5"},
                                                    {42000, "", "", 40002, 4, 50},      {42999, "", "", 40002, 1, 9},
                                                    {43000, "", "", 40002, 4, 70}};
};

TEST_F(DailyTest, ATaskFinishesOnceAndPaysItsGroup) {
    int banners = 0;
    FuncEvent::RegisterAction("PanelTips", "__SetTip", [&](int) { return ++banners; });
    TaskSystem tasks(m_rows);
    tasks.UpdateDayTask(TaskKillCount, 2);
    EXPECT_THAT(Ids(tasks.GetList(DayTask)), ElementsAre(41001, 41000));
    EXPECT_EQ(tasks.GetTaskAllProgress(DayTask), 0);
    tasks.UpdateDayTask(TaskKillCount, 2);
    tasks.UpdateDayTask(TaskKillCount, 2);
    tasks.UpdateDayTask(TaskBuyCount, 1);
    // The fourth kill brings 41000, 42000 and 43000 to their targets of 3, 4 and 4; the two kills
    // after it must not finish them again.
    EXPECT_THAT(Ids(tasks.FinishList), ElementsAre(41000, 42000, 43000));
    EXPECT_EQ(banners, 4);

    Restart();
    TaskSystem restarted(m_rows);
    EXPECT_THAT(Ids(restarted.GetList(WeekTask)), ElementsAre(42000));
    // Six kills were counted, but the stored progress stops at the target of 3.
    EXPECT_THAT(*restarted.GetDicSave(41000), FieldsAre(41000, 3, true));
    EXPECT_EQ(restarted.GetTaskAllProgress(DayTask), 10);
    EXPECT_EQ(restarted.GetTaskAllProgress(WeekTask), 50);
    // Task 43000 is finished and worth 70, yet achievements collect no points.
    EXPECT_EQ(restarted.GetTaskAllProgress(AchievementTask), 0);
    EXPECT_THAT(*restarted.GetReward(DayTask), ElementsAre(FieldsAre(10, 2003, 5), FieldsAre(20, 3001, 1)));
    EXPECT_EQ(restarted.GetReward(AchievementTask), nullptr);
}

TEST_F(DailyTest, ANewDayAndANewWeekEachClearTheirOwnProgressPointsAndClaims) {
    TaskSystem tasks(m_rows);
    tasks.UpdateDayTask(TaskKillCount, 4);
    tasks.SetGetStatus(DayTask, 1, 1);
    tasks.SetGetStatus(WeekTask, 0, 1);
    EXPECT_EQ(engine::Prefs::GetInt("Task_DayTaskcurDay1"), 1);
    const auto state = [&](GameOtherType group, int tier) {
        // Called for its effect: it lets the system notice a new date before the values are read.
        tasks.GetList(group);
        return std::tuple(tasks.GetDicSave(ToId(group)) != nullptr, tasks.GetTaskAllProgress(group),
                          tasks.GetGetStatus(group, tier));
    };
    EXPECT_THAT(state(DayTask, 1), FieldsAre(true, 10, 1));

    engine::WallClock::Set(kWednesdayMorning + 4 * kDay + 13 * kHour);  // Sunday night.
    EXPECT_THAT(state(DayTask, 1), FieldsAre(false, 0, 0));
    EXPECT_THAT(state(WeekTask, 0), FieldsAre(true, 50, 1));

    engine::WallClock::Set(kWednesdayMorning + 5 * kDay - kHour);  // Monday morning.
    // These points come before anything else has looked at the new week, so this call has to clear
    // the old one itself. If the clearing waited for the next read, the 100 would go with it.
    tasks.SetTaskAllProgress(WeekTask, TaskSystem::ShowVideoReward);
    EXPECT_THAT(state(WeekTask, 0), FieldsAre(false, 100, 0));
    EXPECT_TRUE(tasks.GetDicSave(43000)->IsFinish);

    tasks.Reset();
    EXPECT_EQ(tasks.GetTaskAllProgress(WeekTask), 0);
}

TEST_F(DailyTest, AWeekBegunOnAClockSincePutBackStaysAndOneBegunFarAheadEndsOnceTheClockIsRight) {
    TaskSystem tasks(m_rows);
    constexpr std::int64_t kLead = engine::WallClock::kStampLeadSeconds;
    constexpr std::int64_t kLastSecondOf9999 = 253'402'300'799;
    constexpr std::int64_t kIn2106 = 4'354'000'000;
    const struct {
        std::int64_t stampAhead;
        bool kept;
    } cases[] = {{0, true},
                 {1, true},
                 {kHour, true},
                 {kLead, true},
                 {kLead + 1, false},
                 {365 * kDay, false},
                 {kIn2106 - kWednesdayMorning, false},
                 {kLastSecondOf9999 - kWednesdayMorning, false}};
    for (const auto& [stampAhead, kept] : cases) {
        SCOPED_TRACE(stampAhead);
        // The week is begun while the clock runs stampAhead seconds fast, and only then is the
        // clock put right.
        engine::WallClock::Set(kWednesdayMorning + stampAhead);
        tasks.Reset();
        tasks.UpdateDayTask(TaskKillCount, 4);
        tasks.SetGetStatus(WeekTask, 0, 1);

        engine::WallClock::Set(kWednesdayMorning);
        tasks.GetList(WeekTask);
        EXPECT_EQ(tasks.GetDicSave(42000) != nullptr, kept);
        EXPECT_EQ(tasks.GetTaskAllProgress(WeekTask), kept ? 50 : 0);
        EXPECT_EQ(tasks.GetGetStatus(WeekTask, 0), kept ? 1 : 0);
        // Either week then lasts as any week does.
        tasks.UpdateDayTask(TaskKillCount, 4);
        engine::WallClock::Set(kWednesdayMorning + 2 * kDay);
        tasks.GetList(WeekTask);
        // A kept task is finished already and does not pay twice, a cleared one earns its 50
        // afresh, and Friday still belongs to the same week.
        EXPECT_EQ(tasks.GetTaskAllProgress(WeekTask), 50);
    }
}

TEST_F(DailyTest, AWeekBegunJustAfterMondayOnAClockSincePutBackEndsOnTheNextMonday) {
    // Monday, 4 January 2027, 00:00 UTC.
    constexpr std::int64_t kMonday = kWednesdayMorning - 2 * kDay - 10 * kHour;
    constexpr std::int64_t kNextMonday = kMonday + 7 * kDay;
    TaskSystem tasks(m_rows);
    engine::WallClock::Set(kMonday + 30);
    tasks.Reset();
    tasks.SetTaskAllProgress(WeekTask, 100);

    // Put back across midnight, the clock stands in the week before the stamp's and then reaches it again; the week
    // still ends at the next Monday, not with the last minute before it.
    for (const std::int64_t now : {kMonday - 30, kMonday + 10, kNextMonday - 15}) {
        SCOPED_TRACE(now - kMonday);
        engine::WallClock::Set(now);
        tasks.GetList(WeekTask);
        EXPECT_EQ(tasks.GetTaskAllProgress(WeekTask), 100);
    }
    engine::WallClock::Set(kNextMonday);
    tasks.GetList(WeekTask);
    EXPECT_EQ(tasks.GetTaskAllProgress(WeekTask), 0);
}

TEST_F(DailyTest, TheSignInRunGoesOnAfterMissedDaysAndEndsAfterTheLast) {
    const auto sign = []() -> SignSystem& { return Data().GetSystem<SignSystem>(); };
    for (int day = 1; day <= 7; ++day) {
        EXPECT_FALSE(sign().IsTodaySign());
        // Stays false through all seven days and turns true once the seventh sign-in is stored, so
        // it tells that the run is complete, not that the player may sign today.
        EXPECT_FALSE(sign().IsCanSign());
        EXPECT_EQ(sign().IsSignTwo(), day <= 2);
        sign().SetSignDay(sign().GetSignDay() + 1);
        sign().SetSignDate();
        Restart();
        EXPECT_TRUE(sign().IsTodaySign());
        // The gap is one day after the first sign-in, two after the second and so on, so days are
        // missed from the second round on.
        engine::WallClock::Set(engine::WallClock::UnixSeconds() + day * kDay);
    }
    EXPECT_TRUE(sign().IsCanSign());
    sign().Reset();
    // The count starts over from 30000, not from zero.
    EXPECT_EQ(sign().GetSignDay(), 30000);
}

}  // namespace
}  // namespace proDrav
