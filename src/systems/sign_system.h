#pragma once

#include <vector>

#include "data/tables/records.h"
#include "systems/base_system.h"

namespace proDrav {

/// The player's way through the sign-in run: one day's reward per local calendar day, in order, and a missed day
/// loses nothing. The sign-in panel makes the claims. DataManager owns it.
class SignSystem final : public BaseSystem {
public:
    static constexpr std::string_view kName = "SignSystem";

    const std::vector<PatternSignListDefine>& GetPatternSignList() const;
    /// The item's catalogue row, or null.
    const PatternPropsDefine* GetPropData(int id) const;

    /// The ID of the last claimed row; the row after it is due next.
    int GetSignDay() const;
    void SetSignDay(int day);
    /// Marks today as claimed.
    void SetSignDate();
    bool IsTodaySign() const;
    /// True once every day has been claimed.
    bool IsCanSign() const;
    /// True while the second day is unclaimed.
    bool IsSignTwo() const;
    void Reset();

    /// The cheat that allows further claims on a day that already has one.
    bool IsCanGoSign = false;
};

}  // namespace proDrav
