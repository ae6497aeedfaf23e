/*
 * Copies the live characters' counters into plain numbers, so the result stays usable after the
 * characters are gone. The team scores are left empty; SettlementSystem::GetResult fills them in.
 */
#include "systems/running_match.h"

#include "battle/characters/character_base.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

ParticipantResult ResultOf(const CharacterBase& character) {
    return {.team = character.Team,
            .bounty = character.CurScore,
            .kills = character.m_intStruckDown,
            .assists = character.m_intAssists,
            .rescues = character.m_intHelp};
}

}  // namespace

MatchResult ReadRunningMatch() {
    const Ref<CharacterBase> player = Main().GetPlayerCharacter();
    MatchResult match{.pattern = Main().GetGamePattern(), .hasPlayer = static_cast<bool>(player)};
    // Without a player the counters keep their zeros, and hasPlayer makes IsWin false.
    if (player) match.player = ResultOf(*player);
    for (const Ref<CharacterBase>& rival : Main().GetAICharacters()) match.computerPlayers.push_back(ResultOf(*rival));
    return match;
}

}  // namespace proDrav
