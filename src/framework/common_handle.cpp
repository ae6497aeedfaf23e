/*
 * Looks up the name of a grade and the length of a match; the lengths sit in one shared object
 * that callers change through `Lengths`.
 */
#include "framework/common_handle.h"

#include "engine/core/run_local.h"

namespace proDrav::CommonHandle {

std::string_view DicGradesName(Grades grade) {
    constexpr std::array<std::string_view, 6> kNames{"青铜", "白银", "黄金", "白金", "钻石", "大师"};
    const auto index = static_cast<std::size_t>(grade);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

int MatchLengths::Of(GamePattern pattern) const {
    switch (pattern) {
        case GamePattern::Standard: return intStandardTimeSecond;
        case GamePattern::TeamSports: return intTeamSportsTimeSecond;
        case GamePattern::Classical: return intClassicalTimeSecond;
        case GamePattern::Personal: return intPersonalTimeSecond;
    }
    // Reached only by a value outside the cases. Having no `default` label lets compilers warn
    // when a new pattern is not handled.
    return defaultTiem;
}

MatchLengths& Lengths() { return engine::RunLocal<MatchLengths>(); }

}  // namespace proDrav::CommonHandle
