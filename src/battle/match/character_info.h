#pragma once

#include <memory>
#include <string>

#include "battle/battle_enums.h"
#include "battle/node_pos.h"
#include "framework/game_enums.h"

namespace engine {
class Texture;
}

namespace proDrav {

/// One participant as the match's set-up prepares it, before there is a character.
struct CharacterInfo {
    /// 0 is the player.
    int Index = 0;
    NodePos Pos;
    int Team = 0;
    /// Of a computer player; the player's role is a stored preference.
    CharacterType type = CharacterType::CharacterA;
    std::string NickName;
    std::shared_ptr<engine::Texture> HeadIcon;
    Grades TheGrades = Grades::Bronze;
    bool isPlayer = false;
};

}  // namespace proDrav
