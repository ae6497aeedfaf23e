/*
 * Writes both scores and crowns the team that is strictly ahead, so at a tie neither has the
 * crown.
 */
#include "ui/battle/team_sports_board.h"

#include "engine/ui/text.h"

namespace proDrav {

void TeamSportsBoard::ShowScores(const std::vector<int>& scores) {
    for (int team = 0; team < kTeams; ++team) {
        GetComponent<Text>(TeamName(team) + "Score")->SetNumber(scores.at(team));
        GetComponent(TeamName(team) + "Icon/Self")->SetActive(scores.at(team) > scores.at(1 - team));
    }
}

}  // namespace proDrav
