#pragma once

#include <type_traits>

#include "engine/core/enum_names.h"

/// The one integer space that names roles, tools, currencies, skins, sections, task counters and task groups.
namespace proDrav {

/// Items that are held as a count. The names are also their stored-preference keys.
NAMED_ENUM(RolePropsType, Box = 1, SelfHelpNeedle = 2000, Shield = 2001, FlyArrow = 2002, Gold = 2003, Diamond = 2004,
           EggTick = 2005);

/// The first id of each category.
enum class GameConfigType { Role = 1000, Tool = 2000, BombSkin = 3000, Section = 4000 };

namespace GameEnum {

NAMED_ENUM(GameOtherType, None = -1, Box = 30000, Sign = 30001, TaskLoginCount = 40000, TaskPlayCount, TaskKillCount,
           TaskHelpCount, TaskToolUseCount, TaskEggCount, TaskTrapCount, TaskWinCount, TaskBuyCount, DayTask = 41000,
           WeekTask = 42000, AchievementTask = 43000);

/// What a price is paid with.
NAMED_ENUM(MoneyType, None = -1, Free, Diamond, Gold, Video, Tick);

}  // namespace GameEnum

using GameEnum::GameOtherType;
using GameEnum::MoneyType;

inline constexpr int kCategoryWidth = 1000;
inline constexpr int kRoleCount = 6;
inline constexpr int kRoleLevels = 6;  ///< 0 (locked) to 5. Also the step between role ids.
inline constexpr int kSkinCount = 16;

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToId(Enum value) { return static_cast<int>(value); }

constexpr bool IsInCategory(int id, GameConfigType category) {
    return id >= ToId(category) && id < ToId(category) + kCategoryWidth;
}

constexpr bool IsRoleFragment(int id) { return IsInCategory(id, GameConfigType::Role); }
/// Currencies and the box count as tools.
constexpr bool IsTool(int id) { return id < ToId(GameConfigType::Role) || IsInCategory(id, GameConfigType::Tool); }
constexpr bool IsBomSkin(int id) { return IsInCategory(id, GameConfigType::BombSkin); }

constexpr int RoleIdOf(int roleIndex) { return ToId(GameConfigType::Role) + kRoleLevels * roleIndex; }
constexpr int RoleIndexOf(int roleId) { return (roleId - ToId(GameConfigType::Role)) / kRoleLevels; }
constexpr int SkinIdOf(int bombIndex) { return ToId(GameConfigType::BombSkin) + bombIndex; }
constexpr int BombIndexOf(int skinId) { return skinId - ToId(GameConfigType::BombSkin); }

/// The task table's row just below a group holds that group's reward tiers.
constexpr int TierRowOf(GameOtherType group) { return ToId(group) - 1; }

/// None for a tier row and for any other id outside the groups.
constexpr GameOtherType TaskGroupOf(int taskId) {
    using enum GameOtherType;
    if (taskId >= ToId(AchievementTask)) return AchievementTask;
    if (taskId >= ToId(WeekTask) && taskId < TierRowOf(AchievementTask)) return WeekTask;
    if (taskId >= ToId(DayTask) && taskId < TierRowOf(WeekTask)) return DayTask;
    return None;
}

}  // namespace proDrav
