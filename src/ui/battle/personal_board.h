#pragma once

#include "ui/battle/score_board.h"

namespace proDrav {

class PanelGameRewardItem;

/// The player's points and place, and the ranking of everyone down the right of the HUD.
class PersonalBoard final : public ScoreBoard {
public:
    /// Goes by the characters' own scores.
    void ShowScores(const std::vector<int>& /*scores*/) override { ShowRanking(); }

private:
    void Init() override;
    void ShowRanking();

    std::vector<Ref<PanelGameRewardItem>> m_listReward;
};

}  // namespace proDrav
