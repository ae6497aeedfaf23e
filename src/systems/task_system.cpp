/*
 * Feeds play counters into three groups of tasks, and pays activity points when a task of the day
 * or the week is finished. A group joins its table rows to a reference to its save data, while
 * points, claim flags and period stamps lie in the player's progress under text tags. Updates,
 * list requests and added points first compare the stamps with the clock and restart a period that
 * has ended. The plain getters make no such check, so they report whatever the last one left.
 */
#include "systems/task_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_manager.h"
#include "data/json_save_opera.h"
#include "data/packed_text.h"
#include "data/saturating.h"
#include "engine/core/text.h"
#include "engine/core/wall_clock.h"
#include "framework/func_event.h"

namespace proDrav {
namespace {

constexpr int kCheatProgress = 100;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kDaysPerWeek = 7;

/// Monday is 1 and Sunday 7; the Unix epoch fell on a Thursday.
std::int64_t UtcWeekday(std::int64_t unixSeconds) { return (unixSeconds / kSecondsPerDay + 3) % kDaysPerWeek + 1; }

// Use the reference before the next add, which may move the items.
TaskSaveItem& FindOrAdd(TaskSave& save, int taskId) {
    auto& items = save.TaskSaveItems;
    const auto item = std::ranges::find(items, taskId, &TaskSaveItem::ID);
    return item != items.end() ? *item : items.emplace_back(TaskSaveItem{.ID = taskId});
}

}  // namespace

// Achievements get empty tags because they have neither a stamp nor points; FindPeriodic keeps
// them out of the code that uses tags.
TaskSystem::TaskSystem(const std::vector<Task>& rows)
    : m_day(LoadGroup(GameOtherType::DayTask, "curDay", "KeyDayProgress", rows)),
      m_week(LoadGroup(GameOtherType::WeekTask, "curWeek", "KeyWeekProgress", rows)),
      m_achievement(LoadGroup(GameOtherType::AchievementTask, "", "", rows)) {}

// The group keeps pointers into `rows`, so the table must outlive the system and must not be
// reallocated.
TaskSystem::Group TaskSystem::LoadGroup(GameOtherType type, std::string_view stampTag, std::string_view pointsTag,
                                        const std::vector<Task>& rows) {
    auto& save = JsonSaveOpera::Instance().GetJsonSaveData<TaskSave>(EnumToStr(type), [] { return TaskSave(); });
    Group group{type, stampTag, pointsTag, save, {}, {}};
    for (const auto& row : rows) {
        if (TaskGroupOf(row.ID) == type) group.tasks.push_back(&row);
        // One row of the table carries the group's reward tiers, packed in its Content:
        // "20&3&1|50&4&2" gives two tiers, the first paying one of item 3 at 20 points.
        if (row.ID != TierRowOf(type)) continue;
        for (const auto& tier : SplitPacked(row.Content, '|')) {
            const auto [points, itemId, count] = PackedInts<3>(tier, '&');
            group.tiers.push_back({points, itemId, count});
        }
    }
    return group;
}

void TaskSystem::UpdateDayTask(GameOtherType taskType, int add) {
    // This has to come before Advance; otherwise the progress would go into the old day and be
    // wiped by the next check.
    CheckDay();
    Advance(m_day, taskType, add);
    UpdateWeekTask(taskType, add);
    FuncEvent::InvokeAction("PanelTips", "__SetTip", 0, 0);
}

// Achievements advance here too, but need no check of their own since they have no period.
void TaskSystem::UpdateWeekTask(GameOtherType taskType, int add) {
    CheckWeek();
    Advance(m_week, taskType, add);
    Advance(m_achievement, taskType, add);
}

void TaskSystem::Advance(Group& group, GameOtherType counter, int amount) {
    bool changed = false;
    for (const Task* task : group.tasks) {
        if (task->TaskType != ToId(counter)) continue;
        auto& item = FindOrAdd(group.save, task->ID);
        // A finished task is passed over, so it can't pay or enter the banner's queue twice in one
        // period.
        if (item.IsFinish) continue;
        changed = true;
        // Progress stops at the task's goal, so 8 of 10 plus 5 gives 10. The equality test below
        // relies on that cap.
        item.Progress = std::min(SaturatingAdd(item.Progress, amount), task->TaskCount);
        item.IsFinish = item.Progress == task->TaskCount;
        if (!item.IsFinish) continue;
        FinishList.push_back(task);
        // Null for achievements, which reach the banner but pay no points.
        if (FindPeriodic(group.type)) AddPoints(group, task->RewardCount);
    }
    // One save for the whole group, and none when no unfinished task follows this counter.
    if (changed) JsonSaveOpera::Instance().UpdateSaveJsonData<TaskSave>(EnumToStr(group.type));
}

std::vector<const TaskSystem::Task*> TaskSystem::GetList(GameOtherType taskType) {
    CheckDay();
    CheckWeek();
    const Group* group = taskType == m_achievement.type ? &m_achievement : FindPeriodic(taskType);
    if (!group) return {};
    // A copy, so that sorting leaves the group's table order alone.
    auto tasks = group->tasks;
    // Sorts by the completed share: 3 of 10 (0.3) comes before 1 of 2 (0.5). A task without a save
    // entry counts as 0, and equal shares keep their table order.
    std::ranges::stable_sort(tasks, {}, [this](const Task* task) {
        const auto* item = GetDicSave(task->ID);
        return item ? static_cast<float>(item->Progress) / static_cast<float>(task->TaskCount) : 0.0f;
    });
    return tasks;
}

// Searches day, week and achievements in turn and takes the first match, so an ID has to be unique
// across the groups.
const TaskSaveItem* TaskSystem::GetDicSave(int id) const {
    for (const Group* group : {&m_day, &m_week, &m_achievement}) {
        const auto& items = group->save.TaskSaveItems;
        if (const auto item = std::ranges::find(items, id, &TaskSaveItem::ID); item != items.end()) return &*item;
    }
    return nullptr;
}

const TaskSystem::Group* TaskSystem::FindPeriodic(GameOtherType type) const {
    if (type == m_day.type) return &m_day;
    return type == m_week.type ? &m_week : nullptr;
}

const std::vector<TaskTier>* TaskSystem::GetReward(GameOtherType taskType) const {
    const Group* group = FindPeriodic(taskType);
    return group ? &group->tiers : nullptr;
}

int TaskSystem::GetTaskAllProgress(GameOtherType type) const {
    const Group* group = FindPeriodic(type);
    return group ? Progress().GetTaskTagInt(group->pointsTag) : 0;
}

void TaskSystem::SetTaskAllProgress(GameOtherType type, int addNum) {
    // A video that ends after midnight pays into the new day, not into one that is about to be wiped.
    CheckDay();
    CheckWeek();
    if (const Group* group = FindPeriodic(type)) AddPoints(*group, addNum);
}

void TaskSystem::AddPoints(const Group& group, int points) {
    // The sum saturates, so a huge total stays at the limit of int instead of wrapping round.
    Progress().SetTaskTag(group.pointsTag, SaturatingAdd(Progress().GetTaskTagInt(group.pointsTag), points));
}

// The tag joins the type's name, the stamp tag and the tier index, so tier 2 of the day ends in
// "curDay2". Changing any part orphans the flags already stored.
std::string TaskSystem::ClaimTag(const Group& group, int tier) {
    return fmt::format("{}{}{}", EnumToStr(group.type), group.stampTag, tier);
}

int TaskSystem::GetGetStatus(GameOtherType gt, int aId) const {
    const Group* group = FindPeriodic(gt);
    return group ? Progress().GetTaskTagInt(ClaimTag(*group, aId)) : 0;
}

void TaskSystem::SetGetStatus(GameOtherType gt, int aId, int status) {
    if (const Group* group = FindPeriodic(gt)) Progress().SetTaskTag(ClaimTag(*group, aId), status);
}

void TaskSystem::CheckDay() {
    const auto now = engine::WallClock::Now();
    const auto today = fmt::format("{}{}{}", now.year, now.month, now.day);
    // The test is for a different stamp, not a later one, so a clock put back can restart the day
    // too.
    if (Progress().GetTaskTag(m_day.stampTag) != today) Restart(m_day, today);
}

void TaskSystem::CheckWeek() {
    const std::int64_t now = engine::WallClock::UnixSeconds();
    // A stamp made on a clock since put back belongs to this week. One made on a clock that was far ahead belongs to
    // none: taken for this week, it would keep its points and claims until the clock caught up.
    const std::int64_t stamp =
        engine::WallClock::StampTime(engine::ParseInt64(Progress().GetTaskTag(m_week.stampTag)).value_or(0), now);
    // A stamp of this week is fewer days old than the number of today's weekday.
    const bool current = stamp != 0 && stamp > now - UtcWeekday(now) * kSecondsPerDay;
    // The week is stamped with the moment of its restart in Unix seconds, whereas the day is
    // stamped with a date.
    if (!current) Restart(m_week, std::to_string(now));
}

void TaskSystem::Restart(Group& group, std::string_view stamp) {
    group.save.TaskSaveItems.clear();
    JsonSaveOpera::Instance().UpdateSaveJsonData<TaskSave>(EnumToStr(group.type));
    Progress().SetTaskTag(group.pointsTag, 0);
    // Runs to kMaxTiers rather than to the group's own tier count, so flags of tiers that the
    // table no longer lists are cleared as well.
    for (int tier = 0; tier < Task::kMaxTiers; ++tier) Progress().SetTaskTag(ClaimTag(group, tier), 0);
    // Last, so that a reset that is cut short is done again.
    Progress().SetTaskTag(group.stampTag, stamp);
}

// Replaces both stamps and then runs both checks. Achievements keep their progress.
void TaskSystem::Reset() {
    Progress().SetTaskTag(m_day.stampTag, "");
    Progress().SetTaskTag(m_week.stampTag, "");
    CheckDay();
    CheckWeek();
}

void TaskSystem::TaskFinish() {
    // Relies on the counters having consecutive values from TaskLoginCount to TaskBuyCount. A task
    // that needs more than 100 is only moved on: one of 250 goes from 0 to 100.
    for (int id = ToId(GameOtherType::TaskLoginCount); id <= ToId(GameOtherType::TaskBuyCount); ++id) {
        UpdateDayTask(static_cast<GameOtherType>(id), kCheatProgress);
    }
}

}  // namespace proDrav
