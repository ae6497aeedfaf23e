/*
 * Judges a match from its plain values alone, changing nothing. Wins rest on team scores except in
 * Personal, where the place by bounty decides. The MVP and payout rules build on these two
 * answers.
 */
#include "systems/match_result.h"

#include <algorithm>

namespace proDrav {
namespace {

constexpr int kWinningPlaces = 3;

int ScoreOf(const std::vector<int>& scores, int team) {
    // A team without a score counts as 0, so an empty score list is valid input.
    return team >= 0 && team < std::ssize(scores) ? scores[static_cast<std::size_t>(team)] : 0;
}

}  // namespace

int MatchResult::Rank() const {
    return static_cast<int>(std::ranges::count_if(
        computerPlayers, [this](const ParticipantResult& rival) { return rival.bounty >= player.bounty; }));
}

bool MatchResult::IsWin() const {
    if (!hasPlayer) return false;
    const int own = ScoreOf(teamScores, player.team);
    switch (pattern) {
        case GamePattern::Standard: return own >= kStandardWinScore;
        case GamePattern::TeamSports: return own > ScoreOf(teamScores, player.team == 0 ? 1 : 0);
        // Half of all participants, rounded down: nine rivals plus the player need 5.
        case GamePattern::Classical: return own >= (std::ssize(computerPlayers) + 1) / 2;
        case GamePattern::Personal: return Rank() < kWinningPlaces;
    }
    return false;
}

bool MatchResult::IsMvp() const {
    if (!IsWin()) return false;
    if (pattern == GamePattern::Personal) return Rank() == 0;
    const auto merit = pattern == GamePattern::TeamSports ? &ParticipantResult::bounty : &ParticipantResult::kills;
    // At least one point of merit is required, but a tie with a rival still counts, unlike in
    // Rank.
    return player.*merit > 0 && std::ranges::none_of(computerPlayers, [&](const ParticipantResult& rival) {
               return rival.*merit > player.*merit;
           });
}

std::size_t MatchResult::PayoutIndex() const {
    if (pattern != GamePattern::Personal) return IsWin() ? 0 : 1;
    if (Rank() == 0) return 0;
    return Rank() < kWinningPlaces ? 1 : 2;
}

}  // namespace proDrav
