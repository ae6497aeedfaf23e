/*
 * Raises the bubble's water level over the resurgence time and settles what a touch does to the
 * character inside. Contacts and direct calls both go through HitHandle, which wants a toucher in
 * play and an occupant that is still Trapped. The teams then choose between Rescue and Kill, which
 * update the occupant and the toucher's score before telling the main manager.
 */
#include "battle/characters/trapped_mono.h"

#include "battle/characters/character_base.h"
#include "battle/tags.h"
#include "engine/render/surface.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kFullWaveLevel = 0.48f;

}  // namespace

void TrappedMono::Awake() {
    const Ref<engine::Surface> water = Object().Find<engine::Surface>("shuiqiu/shuiqiu");
    if (!water) return;
    const auto fill = [material = water->GetMaterial()](float level) { material->SetFloat("_WaveLevel", level); };
    fill(0);
    Tools().NumChange(0, kFullWaveLevel, CommonHandle::TrappedResurgenceTime, Bind(fill));
}

void TrappedMono::OnContactBegin(engine::Collider& other) {
    if (other.Object().Tag() == kCharacterTag) HitHandle(Main().FromTranGetCharacter(other.Object()));
}

bool TrappedMono::IsOccupied() const { return character && character->State == CharacterAnim::Trapped; }

void TrappedMono::HitHandle(const Ref<CharacterBase>& toucher) const {
    if (!toucher || !toucher->IsInPlay() || !IsOccupied()) return;
    if (toucher->Team == character->Team) {
        Rescue(*toucher);
    } else {
        Kill(*toucher);
    }
}

void TrappedMono::Rescue(CharacterBase& rescuer) const {
    character->FromHelpResurgence();
    rescuer.AddHelp();
    Main().HelpHandle(rescuer, *character);
}

void TrappedMono::Kill(CharacterBase& killer) const {
    CharacterBase* trapper = character->m_TrappedChara.Get();
    // An assist needs a trapper other than the killer but on the same team. If A traps and
    // teammate B kills, A gets the assist and B the kill; if A does both, there is only the kill.
    if (trapper && trapper != &killer && trapper->Team == killer.Team) trapper->AddAssists();
    killer.AddStruckDown();
    character->DieHandle();
    Main().DieHandle(killer, *character);
}

}  // namespace proDrav
