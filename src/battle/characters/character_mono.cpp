/*
 * Times how long the character stays in contact with a bomb and has it pushed once that exceeds
 * `PushBombsColTime`. Only the bomb touched last counts, and continued contact pushes again after
 * another full wait.
 */
#include "battle/characters/character_mono.h"

#include "battle/characters/character_base.h"
#include "battle/tags.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"

namespace proDrav {

bool CharacterMono::CanPush() const {
    // Someone who was stopped against a bomb at game over must not light it again.
    return character && !character->IsRiding() && character->State != CharacterAnim::Trapped &&
           character->State != CharacterAnim::Immortal;
}

void CharacterMono::OnContactBegin(engine::Collider& other) {
    // A contact that begins while pushing is barred does not become the target; it has to begin
    // anew.
    if (other.Object().Tag() != kBombTag || !CanPush()) return;
    m_ColTarget = other.Object();
    m_flStayTime = 0;
}

void CharacterMono::OnContactStay(engine::Collider& other) {
    if (m_ColTarget.Get() != &other.Object() || !CanPush()) return;
    m_flStayTime += engine::Time::Delta();
    if (m_flStayTime <= CommonHandle::PushBombsColTime) return;
    m_flStayTime = 0;
    Main().PushingBomb(*character, m_ColTarget);
}

void CharacterMono::OnContactEnd(engine::Collider& other) {
    if (m_ColTarget.Get() == &other.Object()) m_ColTarget = nullptr;
}

}  // namespace proDrav
