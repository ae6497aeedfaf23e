/*
 * Moves an arrow by a fixed step in each update and decides which contacts end its flight. `Awake`
 * starts the updates; a contact goes through `Strike`, and if that returns true, the callback
 * given to `SetHitCallBack` tells the thrower's side to remove the arrow.
 */
#include "battle/skills/an_arrow_mono.h"

#include "battle/characters/character_base.h"
#include "battle/characters/trapped_mono.h"
#include "battle/tags.h"
#include "engine/scene/scene_object.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

/// Per frame, so slow motion does not slow it.
const Vec3 m_v3Speed{0, 0, -0.3f};

}  // namespace

void AnArrowMono::SetHitCallBack(CharacterBase& thrower, Callback<> onHit) {
    FireCharacter = thrower;
    HitCallBack = std::move(onHit);
    // The arrow starts close to its thrower and would otherwise end its flight on them.
    Object().Get<engine::Collider>()->Ignore(*thrower.m_capCol);
}

void AnArrowMono::Awake() { Main().RegisterUpdate(Bind(&AnArrowMono::Fly)); }

// Runs when the owner removes the arrow and again from `OnDestroy`, so that no update is left for
// a destroyed arrow.
void AnArrowMono::StopFlying() { Main().UnregisterUpdate(Bind(&AnArrowMono::Fly)); }

void AnArrowMono::Fly() { Object().Translate(m_v3Speed); }

void AnArrowMono::OnContactBegin(engine::Collider& other) {
    // The callback may destroy this arrow, so nothing may follow it here.
    if (Strike(other)) HitCallBack();
}

bool AnArrowMono::Strike(engine::Collider& other) const {
    engine::SceneObject& target = other.Object();
    // Looked at before the trigger test, so a bubble counts even if its collider is a trigger. An
    // empty bubble and the thrower's own let the arrow through.
    if (const Ref<TrappedMono> bubble = target.Get<TrappedMono>()) {
        if (!bubble->IsOccupied() || bubble->character == FireCharacter) return false;
        bubble->HitHandle(FireCharacter);
        return true;
    }
    if (other.IsTrigger()) return false;
    if (target.Tag() == kBombTag) Main().ExplodeBomb(target);
    return true;
}

}  // namespace proDrav
