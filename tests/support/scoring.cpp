/*
 * Credits the player with a kill and then reports the same rival's death, five times over; it
 * needs a running match with a player and a character of another team.
 */
#include "support/scoring.h"

#include <algorithm>

#include "battle/characters/character_base.h"
#include "framework/main_manager.h"

namespace support {

void StrikeDownFiveRivals() {
    using proDrav::Main;
    proDrav::CharacterBase& player = *Main().GetPlayerCharacter();
    const auto others = Main().GetAICharacters();
    const auto rival = std::ranges::find_if(others, [&](const auto& other) { return other->Team != player.Team; });
    for (int kill = 0; kill < 5; ++kill) {
        player.AddStruckDown();
        Main().DieHandle(player, **rival);
    }
}

}  // namespace support
