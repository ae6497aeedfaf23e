/*
 * Builds the list of cheats, each a label with a closure that runs when its button is pressed.
 * Action and Switch give both kinds the same shape, so the caller can treat the returned number
 * alike: 0, or the tag of a switch that is now on. The closures work on the systems passed in, the
 * player's progress or the stored preferences.
 */
#include "systems/test_system.h"

#include <utility>

#include "data/data_manager.h"
#include "engine/storage/prefs.h"
#include "framework/common_handle.h"
#include "systems/section_system.h"
#include "systems/sign_system.h"
#include "systems/task_system.h"

namespace proDrav {
namespace {

constexpr int kCheatMoney = 100'000;
constexpr int kShortMatchSeconds = 10;
constexpr int kOverfullBox = 120;

TestItem Action(std::string label, std::function<void()> action) {
    return {std::move(label), 0, [action = std::move(action)] {
                action();
                return 0;
            }};
}

// The item keeps a reference to `state`, so the bool must outlive it. One switch points at a
// member of TestSystem itself, and a copied list would still flip the original's member.
TestItem Switch(std::string label, int tag, bool& state) {
    return {std::move(label), tag, [tag, &state] {
                state = !state;
                return state ? tag : 0;
            }};
}

void ResetTools() {
    using enum RolePropsType;
    for (const auto& type : {SelfHelpNeedle, Shield, FlyArrow, EggTick}) Progress().ResetPropCount(type);
}

void ResetRoles() {
    for (int index = 0; index < kRoleCount; ++index) {
        // Only the ID is filled in; the other fields keep their defaults and overwrite what the
        // role had.
        RoleAttribute locked;
        locked.ID = RoleIdOf(index);
        Progress().UpdateRoleAttribute(locked.ID, locked);
    }
}

void ResetTutorial() {
    using enum NewGuidance;
    for (const auto track : {GuidancePanelMain, GuidancePanelGame, GuidancePanelEgg, GuidancePanelCharacter}) {
        // The key is the enumerator's name, so renaming one leaves its stored value behind.
        engine::Prefs::SetInt(engine::EnumName(track), 0);
    }
}

}  // namespace

// The systems live as long as this one does, so the actions may hold them by reference.
TestSystem::TestSystem(SignSystem& sign, TaskSystem& tasks, SectionSystem& sections) {
    // Spending exactly the gold in hand brings it to 0. The short match assigns a fresh lengths
    // object, which also puts its other members back to their defaults.
    TestList = {
        Switch("隐藏/显示面板", TestItem::kHidePanelTag, m_isPanelHide),
        Action("添加金币", [] { Data().IncomeExpensesMoney(kCheatMoney); }),
        Action("添加钻石", [] { Data().IncomeExpensesParameter1(kCheatMoney); }),
        Action("清空金币", [] { Data().IncomeExpensesMoney(-Data().GetGold()); }),
        Action("清空钻石", [] { Data().SetParameter1(0); }),
        Action("签到重置", [&sign] { sign.Reset(); }),
        Switch("连续签到", TestItem::kSwitchTag, sign.IsCanGoSign),
        Action("任务重置(重启)", [&tasks] { tasks.Reset(); }),
        Action("任务完成", [&tasks] { tasks.TaskFinish(); }),
        Action("游戏时长为10S", [] { CommonHandle::Lengths() = {.defaultTiem = kShortMatchSeconds}; }),
        Action("重置所有段位", [&sections] { sections.Reset(); }),
        Action("重置所有道具", ResetTools),
        Action("重置所有皮肤", [] { Progress().AddRoleSkin(PlayDataManager::kClearList); }),
        Action("重置碎片(重启)", ResetRoles),
        Action("宝箱满级", [] { Progress().SetBoxProgress(kOverfullBox); }),
        Action("重置引手引导", ResetTutorial),
        Action("清除缓存满级角色", [] { Progress().SetMaxLevelRoleID(PlayDataManager::kClearList); }),
        Action("DeleteAll", [] { engine::Prefs::DeleteAll(); }),
    };
}

}  // namespace proDrav
