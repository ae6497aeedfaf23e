#pragma once

#include <functional>
#include <vector>

#include "data/tables/records.h"
#include "systems/base_system.h"
#include "systems/match_result.h"

namespace proDrav {

/// Turns a finished match into diamonds, gold, experience and box points, and stores them. The settlement screens
/// call it once per match, while its characters still exist. DataManager owns it.
class SettlementSystem final : public BaseSystem {
public:
    /// Gives the current mode and its participants; the team scores come from SetListScore.
    using MatchReader = std::function<MatchResult()>;

    struct Money {
        int diamonds;
        int gold;
    };
    struct Experience {
        int exp;  ///< Within the level.
        int level;
    };
    struct BoxBar {
        int points;
        bool opened;
    };

    static constexpr std::string_view kName = "SettlementSystem";
    static constexpr int MaxLevelUpExp = 1000;
    static constexpr int BoxOpen = 100;
    /// Gold per diamond of a match's reward.
    static constexpr int GoldScale = 16;

    SettlementSystem(const std::vector<PatternSettlement>& rows, MatchReader readMatch);

    /// The scores of the finished match, by team.
    void SetListScore(std::vector<int> scores);
    MatchResult GetResult() const;
    bool IsWin(GamePattern pattern) const;
    bool IsMvp() const;
    /// The player's place by bounty points, 0 for first.
    int MyRandOfPersonalType() const;

    // Each of these applies its part of the reward and tells the outcome.
    Money GetMoney(GamePattern pattern);
    Experience GetExp(GamePattern pattern);
    BoxBar GetBoxProgress(GamePattern pattern);

    void AddMoney(int gold, int diamond);

private:
    MatchResult ResultAs(GamePattern pattern) const;
    const PatternSettlement& RewardRow(GamePattern pattern) const;

    const std::vector<PatternSettlement>& m_rows;
    MatchReader m_readMatch;
    std::vector<int> m_listScore;
};

}  // namespace proDrav
