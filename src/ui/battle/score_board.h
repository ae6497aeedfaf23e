#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/framework/bind_prefab.h"

namespace proDrav {

class CharacterBase;

/// The block at the top of the HUD that tells how the match stands. Each mode has its own, bound to the child of
/// "Panel/TopGroup" that has the mode's name. In element names "Team1" is team 0 and "Team2" is team 1.
class ScoreBoard : public BindPrefab {
public:
    /// The scores by team.
    virtual void ShowScores(const std::vector<int>& /*scores*/) {}
    /// Comes after the scores that count this kill.
    virtual void ShowKill(const CharacterBase& /*victim*/) {}

protected:
    static constexpr int kTeams = 2;

    static std::string TeamName(int team) { return "Team" + std::to_string(team + 1); }
};

}  // namespace proDrav
