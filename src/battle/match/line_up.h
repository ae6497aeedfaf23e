#pragma once

#include <vector>

#include "battle/match/character_info.h"

namespace proDrav {

/// Who takes part in a match.
struct LineUp {
    /// Draws the teams, and the computer players' roles and grades. `people` counts the player too.
    static LineUp Draw(GamePattern pattern, int people);

    CharacterInfo player;
    std::vector<CharacterInfo> computers;
};

}  // namespace proDrav
