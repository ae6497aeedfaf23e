/*
 * Forwards the battle calls of `MainManager` to the handler that does the work, so that callers
 * depend on one class and not on the handlers' headers. Match calls go to `CH`, map and props
 * calls to `MH`, the player to `PH`, bombs to `BH`, skills to `SH` and computer players to `AH`.
 * The handler pointers are null until `Init` has run and are not tested here, so it must come
 * first. Only `FromTranGetCharacter` adds logic of its own, by combining two lookups.
 */
#include "battle/ai/ai_handle.h"
#include "battle/bombs/bomb_handle.h"
#include "battle/characters/player_handle.h"
#include "battle/map/map_handle.h"
#include "battle/match/customs_handle.h"
#include "battle/skills/skills_handle.h"
#include "framework/main_manager.h"

namespace proDrav {

// ---- Match

void MainManager::EnterGame() { CH->EnterGame(); }
void MainManager::TestSetMapData(const std::string& mapData) { CH->TestSetMapData(mapData); }
// Both parameters have the same type, so swapped arguments still compile: the killer comes first,
// then the victim.
void MainManager::DieHandle(CharacterBase& killer, CharacterBase& victim) { CH->DieHandle(killer, victim); }
// The rescuer comes first, then the one rescued.
void MainManager::HelpHandle(CharacterBase& rescuer, CharacterBase& rescued) { CH->HelpHandle(rescuer, rescued); }
void MainManager::GameOver() { CH->GameOver(); }
bool MainManager::IsMatchUnderWay() const { return CH->IsMatchUnderWay(); }
void MainManager::ExitGame() { CH->ExitGame(); }

// ---- Map

void MainManager::SetGreateMapData(const std::string& mapData) { MH->SetGreateMapData(mapData); }
void MainManager::SetMapData(const std::string& mapData) { MH->SetMapData(mapData); }
void MainManager::SetToMapGroup(const ObjectRef& object, SetParentType type) { MH->SetToGroup(object, type); }
Ref<MapGrid> MainManager::GetArrMapData() const { return MH->GetArrMapData(); }
// Passes on the handler's reference without a copy, so it is valid only as long as the handler
// keeps that vector.
const std::vector<MapNode*>& MainManager::GetStartData() const { return MH->GetStartData(); }
const std::vector<MapNode*>& MainManager::GetNotData() const { return MH->GetNotData(); }
void MainManager::RemoveMapNode(NodePos pos) { MH->RemoveMapNode(pos); }
bool MainManager::TryInSet2Hide(NodePos pos, CharacterBase& character) { return MH->TryInSet2Hide(pos, character); }
// The type of the second argument picks the overload, here a bomb and above a character; both end
// in the map handler.
bool MainManager::TryInSet2Hide(NodePos pos, BombBase& bomb) { return MH->TryInSet2Hide(pos, bomb); }
void MainManager::ClearMapNodeParent() { MH->ClearParent(); }
void MainManager::MapCheck() const { MH->MapCheck(); }
void MainManager::MapShowAllData() const { MH->MapShowAllData(); }

// ---- Props

void MainManager::TryCreateProps(NodePos pos, ScreenPropsType kind) { MH->TryCreateProps(pos, kind); }
// Props have no handler pointer of their own in this class: the map handler takes these calls too.
void MainManager::BoxCreateProps(NodePos pos) { MH->BoxCreateProps(pos); }
void MainManager::KillsedCreateProps(NodePos centre, int num) { MH->KillsedCreateProps(centre, num); }
void MainManager::GetCheckProps(NodePos pos, CharacterBase& character) { MH->CheckProps(pos, character); }
// `MapProps` has to name the same type as the `std::map<NodePos, PropsBase>` in the declaration,
// or this definition would not match it.
const MapProps& MainManager::GetDicMapProps() const { return MH->GetDicMapProps(); }
void MainManager::RemoveMapProps(NodePos pos) { MH->RemoveMapProps(pos); }

// ---- The player

void MainManager::SetPlayerInfo(const CharacterInfo& info) { PH->SetCharacterInfo(info); }
Ref<CharacterBase> MainManager::GetPlayerCharacter() const { return PH->GetCharacter(); }
void MainManager::PlayerMove(Vec3 direction) { PH->PlayerMove(direction); }
void MainManager::PlayerPlaceBomb() { PH->PlayerPlaceBomb(); }
void MainManager::SwitchTransparent(bool isInHide) { PH->SwitchTransparent(isInHide); }
// Reaches the player alone; computer players need `AICheckExplode` with the same cells. The span
// does not own them, so they must live until the call returns.
void MainManager::PlayerCheckExplode(std::span<const ExplodeNodePos> cells) { PH->CheckExplode(cells); }
Ref<CharacterBase> MainManager::FromTranGetPlayer(const ObjectRef& object) const {
    return PH->FromTranGetCharacter(object);
}
Vec3 MainManager::GetPlayerPos() const { return PH->GetPos(); }
ObjectRef MainManager::GetPlayerTranBox() const { return PH->GetTranBox(); }
// Clears just the player's handler, where `RemoveAtAll` goes through the whole match.
void MainManager::PlayerRemoveAtAll() { PH->RemoveAtAll(); }

// ---- Bombs

Ref<BombBase> MainManager::PlaceBomb(CharacterBase& character) { return BH->PlaceBomb(character); }
void MainManager::TestPlaceBomb(NodePos pos) { BH->TestPlaceBomb(pos); }
void MainManager::PushingBomb(const CharacterBase& character, const ObjectRef& object) {
    BH->PushingBomb(character, object);
}
void MainManager::ExplodeBomb(const ObjectRef& object) { BH->ExplodeBomb(object); }
Ref<BombBase> MainManager::FromTranGetBomb(const ObjectRef& object) const { return BH->FromTranGetBomb(object); }
const std::vector<NodePos>& MainManager::GetPublicDangerNode() { return BH->GetPublicDangerNode(); }
const std::vector<NodePos>& MainManager::GetDangerNode() { return BH->GetDangerNode(); }
// Returned by value, unlike the two danger lists above, so the caller owns the result and may
// change it.
std::vector<NodePos> MainManager::GetSingleBombDangerNode(const Ref<BombBase>& bomb, bool show) {
    return BH->GetSingleBombDangerNode(bomb, show);
}
bool MainManager::CheckPosHasBombs(NodePos pos) const { return BH->CheckPosHasBombs(pos); }

// ---- Skills

Ref<SkillsNodeHandle> MainManager::CreateSkills(CharacterBase& character) { return SH->CreateSkills(character); }
Ref<SkillsNodeHandle> MainManager::GetSkillsHandle(const CharacterBase& character) const {
    return SH->GetSkillsHandle(character);
}

// ---- Computer players

void MainManager::SetAICharacterInfo(const std::vector<CharacterInfo>& infos) { AH->SetCharacterInfo(infos); }
void MainManager::AICheckExplode(std::span<const ExplodeNodePos> cells) { AH->CheckExplode(cells); }
Ref<CharacterBase> MainManager::FromTranGetAI(const ObjectRef& object) const { return AH->FromTranGetAI(object); }
void MainManager::TestAIFindPath(NodePos target) { AH->TestAIFindPath(target); }
// The vector is the caller's own, but its references still lead to the characters in the match.
std::vector<Ref<CharacterBase>> MainManager::GetAICharacters() const { return AH->GetCharacters(); }
void MainManager::StopAllAI() { AH->StopAllAI(); }
void MainManager::RecoverAllAI() { AH->RecoverAllAI(); }
void MainManager::AIRemoveAtAll() { AH->RemoveAtAll(); }

Ref<CharacterBase> MainManager::FromTranGetCharacter(const ObjectRef& object) const {
    const Ref<CharacterBase> player = FromTranGetPlayer(object);
    // The player is tried first, and the computer players are searched only when that lookup gives
    // null. For a computer player's object the first lookup fails and the second supplies the
    // result; when both fail, the caller gets what the second one returned.
    return player ? player : FromTranGetAI(object);
}

}  // namespace proDrav
