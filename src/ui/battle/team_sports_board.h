#pragma once

#include "ui/battle/score_board.h"

namespace proDrav {

/// Each team's bounty points, and a crown for the team that leads.
class TeamSportsBoard final : public ScoreBoard {
public:
    void ShowScores(const std::vector<int>& scores) override;

private:
    void Init() override { ShowScores({0, 0}); }
};

}  // namespace proDrav
