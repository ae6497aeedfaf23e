#pragma once

#include <string_view>
#include <vector>

#include "battle/characters/character_base.h"
#include "framework/main_manager.h"
#include "support/game_test.h"
#include "support/match_watcher.h"

namespace support {

/// The real game past its boot screen and its tutorial, with no panel open: ready for a match.
class MatchTest : public GameTest {
protected:
    std::unique_ptr<engine::Run> MakeRun() override;

    /// Starts a match as the lobby does.
    static void Enter(proDrav::GamePattern pattern);
    /// Plays the entered match up to its banner with a `RandomPlayer`, and fails at the first frame that is wrong.
    MatchRecord PlayOut();

    /// Sets a scene on a small map, given from the top row down: # block, x box, * bush, m shelter, . floor.
    /// Four characters wait on a row above it: the player (0), a friend (1) and two foes. The HUD is up, but the
    /// battle has not begun, so nobody thinks for themselves and no prop appears by chance.
    void Stage(const std::vector<std::string_view>& rows,
               proDrav::GamePattern pattern = proDrav::GamePattern::Standard);

    static proDrav::CharacterBase& Who(int index) { return *proDrav::Main().ListAllChatacter.at(index); }
    /// Takes one frame.
    proDrav::CharacterBase& Put(int index, proDrav::NodePos pos);
    /// Hits the character with a blast of `owner`'s.
    static void Blast(proDrav::CharacterBase& victim, proDrav::CharacterBase& owner);
};

}  // namespace support
