#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/save_records.h"
#include "data/tables/records.h"
#include "systems/base_system.h"

namespace proDrav {

struct TaskTier {
    int points = 0;  ///< Activity points needed.
    int itemId = 0;
    int count = 0;
};

/// Daily tasks, weekly tasks and achievements. Play raises counters, the tasks that follow a counter fill up, and a
/// finished task pays activity points towards its group's reward tiers. A day or week that has ended is reset on the
/// next update or list request. DataManager owns it.
class TaskSystem final : public BaseSystem {
public:
    using Task = PatternTaskListDefine;

    static constexpr std::string_view kName = "TaskSystem";
    /// Activity points for a rewarded video.
    static constexpr int ShowVideoReward = 100;

    explicit TaskSystem(const std::vector<Task>& rows);

    /// Raises a counter in all three groups, then asks the banner to show what has been finished.
    void UpdateDayTask(GameOtherType taskType, int add);

    /// A group's tasks, the least complete first; empty for a group without tasks.
    std::vector<const Task*> GetList(GameOtherType taskType);
    /// Null for a task without progress. Good until the next update or list request.
    const TaskSaveItem* GetDicSave(int id) const;

    // Only the day and the week have tiers, activity points and claim flags; other groups read as null and 0.
    const std::vector<TaskTier>* GetReward(GameOtherType taskType) const;
    int GetTaskAllProgress(GameOtherType type) const;
    /// Adds activity points.
    void SetTaskAllProgress(GameOtherType type, int addNum);
    /// 1 when tier `aId` has been claimed.
    int GetGetStatus(GameOtherType gt, int aId) const;
    void SetGetStatus(GameOtherType gt, int aId, int status);

    /// Starts the day and the week afresh.
    void Reset();
    /// The cheat that raises every counter by 100.
    void TaskFinish();

    /// Finished tasks that the banner has yet to show, oldest first. The banner takes them out.
    std::deque<const Task*> FinishList;

private:
    struct Group {
        GameOtherType type;
        std::string_view stampTag;   ///< Empty for achievements, which never reset.
        std::string_view pointsTag;  ///< Likewise.
        TaskSave& save;
        std::vector<const Task*> tasks;
        std::vector<TaskTier> tiers;
    };

    static Group LoadGroup(GameOtherType type, std::string_view stampTag, std::string_view pointsTag,
                           const std::vector<Task>& rows);
    static std::string ClaimTag(const Group& group, int tier);
    static void AddPoints(const Group& group, int points);
    static void Restart(Group& group, std::string_view stamp);

    const Group* FindPeriodic(GameOtherType type) const;
    void CheckDay();
    void CheckWeek();
    void UpdateWeekTask(GameOtherType taskType, int add);
    void Advance(Group& group, GameOtherType counter, int amount);

    Group m_day;
    Group m_week;
    Group m_achievement;
};

}  // namespace proDrav
