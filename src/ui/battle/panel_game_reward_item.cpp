/*
 * Copies a character's head, nickname and current score into one ranking row.
 */
#include "ui/battle/panel_game_reward_item.h"

#include "battle/characters/character_base.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace proDrav {

void PanelGameRewardItem::Show(const CharacterBase& character) const {
    GetComponent<RawImage>("Pictrue")->SetTexture(character.HeadIcon);
    GetComponent<Text>("NickName")->SetText(character.m_strNickName);
    GetComponent<Text>("RewardSorce")->SetNumber(character.CurScore);
    // Set either way, so a row shown again for another character loses the player's mark.
    GetComponent("Self")->SetActive(character.IsPlayer);
}

}  // namespace proDrav
