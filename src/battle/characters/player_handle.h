#pragma once

#include "battle/characters/character_player.h"
#include "battle/match/character_info.h"
#include "battle/phase_handle.h"

namespace proDrav {

/// Makes the player's character for each match, owns it and steps it every frame. Outside a match its operations do
/// nothing. `MainManager` owns it.
class PlayerHandle final : public PhaseHandle {
public:
    /// The player's record for the coming match.
    void SetCharacterInfo(CharacterInfo info) { m_infoChara = std::move(info); }
    void RemoveAtAll();

    void PlayerMove(Vec3 direction);
    void PlayerPlaceBomb();
    void SwitchTransparent(bool isInHide);
    void HideRemove(bool isInHide, NodePos pos);
    void CheckExplode(std::span<const ExplodeNodePos> cells);

    Ref<CharacterBase> GetCharacter() const { return character.get(); }
    Ref<CharacterBase> FromTranGetCharacter(const ObjectRef& object) const;
    Vec3 GetPos() const { return character ? character->GetPos() : Vec3(); }
    ObjectRef GetTranBox() const { return character ? character->GetTranBox() : nullptr; }

private:
    void OnGameStep(GameStep from, GameStep to) override;
    void CreatePlayer();
    void Update();

    CharacterInfo m_infoChara;
    std::unique_ptr<CharacterPlayer> character;
};

}  // namespace proDrav
