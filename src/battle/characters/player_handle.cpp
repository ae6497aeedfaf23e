/*
 * Ties the player's character to the steps of the match and passes input and map events on to it
 * while it exists. It is created when the load screen gives way to the battle, loses its frame
 * update and camera during a pause, and gets both back on resuming. RemoveAtAll ends its life,
 * after which the forwarding methods do nothing.
 */
#include "battle/characters/player_handle.h"

#include "data/data_manager.h"
#include "framework/main_manager.h"

namespace proDrav {

void PlayerHandle::OnGameStep(GameStep from, GameStep to) {
    using enum GameStep;
    if (from == LoadScreen && to == EnterBattle) CreatePlayer();
    if (!character) return;

    if ((from == EnterBattle || from == PauseBattleGame) && to == StartBattleGame) {
        Main().RegisterUpdate(Bind(&PlayerHandle::Update));
        character->SwitchCameraFollow(true);
    } else if (from == StartBattleGame && to == PauseBattleGame) {
        Main().UnregisterUpdate(Bind(&PlayerHandle::Update));
        character->SwitchCameraFollow(false);
        character->StopCharacter();
    }
}

void PlayerHandle::CreatePlayer() {
    character = std::make_unique<CharacterPlayer>();
    character->Pattern = Main().GetGamePattern();
    character->HeadIcon = m_infoChara.HeadIcon;
    character->m_strNickName = m_infoChara.NickName;
    character->IntBombsType = Progress().GetBombIndex();
    // Create is passed just the type and team, so the other settings go in through the fields
    // beforehand.
    character->Create(static_cast<CharacterType>(Progress().GetCharacterIndex()), m_infoChara.Team);
    character->CreateGroundPlane();

    // This replaces the whole list, leaving the player as its single entry, so other characters
    // have to be added afterwards.
    Main().ListAllChatacter = {character.get()};
    Main().RegisterUpdate(Bind(&PlayerHandle::Update));
}

void PlayerHandle::RemoveAtAll() {
    Main().UnregisterUpdate(Bind(&PlayerHandle::Update));
    if (!character) return;
    character->RemoveAtAll();
    // GetCharacter reads the owning pointer, so the list entry must be erased before that pointer
    // is handed over below.
    std::erase(Main().ListAllChatacter, GetCharacter());
    engine::DropAtFrameEnd(std::move(character));
}

void PlayerHandle::Update() {
    if (character) character->Update();
}

void PlayerHandle::PlayerMove(Vec3 direction) {
    if (character) character->Move(direction);
}

void PlayerHandle::PlayerPlaceBomb() {
    if (character) character->PlaceBomb();
}

void PlayerHandle::SwitchTransparent(bool isInHide) {
    if (character) character->SwitchTransparent(isInHide);
}

void PlayerHandle::HideRemove(bool isInHide, NodePos pos) {
    if (character) character->HideRemove(isInHide, pos);
}

void PlayerHandle::CheckExplode(std::span<const ExplodeNodePos> cells) {
    if (character) character->CheckExplode(cells);
}

Ref<CharacterBase> PlayerHandle::FromTranGetCharacter(const ObjectRef& object) const {
    return character ? character->FromTranGetCharacter(object) : nullptr;
}

}  // namespace proDrav
