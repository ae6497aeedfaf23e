#pragma once

#include "systems/match_result.h"

namespace proDrav {

/// The current mode and the counters of the match's characters. Between matches it has no player.
MatchResult ReadRunningMatch();

}  // namespace proDrav
