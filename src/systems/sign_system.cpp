/*
 * Answers questions about the sign-in run from two sources: the reward rows in the tables, and the
 * last claimed ID and claim date in the player's progress. A claim takes two writes, SetSignDay
 * and SetSignDate, and neither does the other's work.
 */
#include "systems/sign_system.h"

#include <fmt/core.h>

#include "data/bin_data_reader.h"
#include "data/data_manager.h"
#include "engine/core/wall_clock.h"

namespace proDrav {
namespace {

// Padded to a fixed width: 5 March 2024 gives "20240305".
std::string Today() {
    const auto now = engine::WallClock::Now();
    return fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
}

}  // namespace

const std::vector<PatternSignListDefine>& SignSystem::GetPatternSignList() const {
    return Tables().GetPatternSignList();
}

const PatternPropsDefine* SignSystem::GetPropData(int id) const { return Tables().GetPatternProps(id); }

int SignSystem::GetSignDay() const { return Progress().GetSignDay(); }

void SignSystem::SetSignDay(int day) { Progress().SetSignDay(day); }

void SignSystem::SetSignDate() { Progress().SetSignDateTime(Today()); }

bool SignSystem::IsTodaySign() const { return Progress().GetSignDateTime() == Today(); }

// An empty table counts as fully claimed, and testing that first keeps back() off an empty vector.
bool SignSystem::IsCanSign() const {
    const auto& days = GetPatternSignList();
    return days.empty() || GetSignDay() >= days.back().ID;
}

bool SignSystem::IsSignTwo() const { return GetSignDay() < GetPatternSignList().at(1).ID; }

void SignSystem::Reset() {
    SetSignDay(PlayDataManager::kNoSignDay);
    Progress().SetSignDateTime("");
}

}  // namespace proDrav
