#pragma once

#include <cstddef>
#include <vector>

#include "framework/game_enums.h"

/// A finished match as plain values, and how the player did in it. The settlement and the ranked sections both
/// judge a match by these rules.
namespace proDrav {

struct ParticipantResult {
    int team = 0;
    int bounty = 0;  ///< Bounty points collected.
    int kills = 0;
    int assists = 0;
    int rescues = 0;
};

struct MatchResult {
    /// The team score that ends and wins a Standard match.
    static constexpr int kStandardWinScore = 5;

    /// The player's place by bounty points, 0 for first. A tie goes to the computer player.
    int Rank() const;
    bool IsWin() const;
    bool IsMvp() const;
    /// Which of a table's payouts applies: won or lost; in Personal first, second to third, or the rest.
    std::size_t PayoutIndex() const;

    GamePattern pattern = GamePattern::Standard;
    std::vector<int> teamScores;
    ParticipantResult player;
    std::vector<ParticipantResult> computerPlayers;
    bool hasPlayer = true;
};

}  // namespace proDrav
