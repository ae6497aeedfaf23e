#pragma once

#include "ui/battle/score_board.h"

namespace proDrav {

/// Five pips a team. A kill sends a mark flying from the victim to the pip that it has earned.
class StandardBoard final : public ScoreBoard {
public:
    void ShowScores(const std::vector<int>& scores) override;
    void ShowKill(const CharacterBase& victim) override;

private:
    void Init() override { LightEarnedPips(); }
    void LightEarnedPips();
    ObjectRef Pip(int team, int index) const;

    std::array<int, kTeams> m_scores{};
};

}  // namespace proDrav
