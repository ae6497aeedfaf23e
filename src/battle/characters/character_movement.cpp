/*
 * Turns a wanted direction into a velocity, a facing and an animation, and keeps track of the
 * cell. `Move` only stores the velocity; `UpdataMove` hands one to the body, counts the cell again
 * and reacts when it changes. Hiding, pick-ups and the refresh of `MoveRectify` all hang on that
 * change.
 */
#include <cmath>

#include "battle/characters/character_base.h"
#include "battle/characters/move_rectify.h"
#include "battle/map/map_grid.h"
#include "engine/physics/rigid_body.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

// Level 0 still walks one cell a second, and level 3 makes 2.5.
constexpr float CellsPerSecond(float speedLevel) { return 1 + speedLevel / 2; }

}  // namespace

void CharacterBase::Move(Vec3 direction) {
    const Vec3 unit = engine::Normalized(direction);
    switch (State) {
        case CharacterAnim::Save:
        case CharacterAnim::Immortal: return;
        case CharacterAnim::Trapped: m_v3OriginSpeed = unit * kTrappedSpeed; return;
        case CharacterAnim::Die: m_v3OriginSpeed = {}; return;
        default: m_v3OriginSpeed = unit * CellsPerSecond(MoveSpeed);
    }

    if (IsMoving()) Roata(unit);
    if (IsRiding()) {
        RideMove();
    } else {
        AnimPlay(IsMoving() ? CharacterAnim::Run : CharacterAnim::Idle);
    }
}

void CharacterBase::Roata(Vec3 direction) {
    // Down the map, (0, 0, -1), gives 90 + 270 = 360, the same as 0; right, (1, 0, 0), gives 270.
    PlayerAngleY = glm::degrees(std::atan2(-direction.z, direction.x)) + 270;
    m_tranCharacter->SetLocalEuler({0, PlayerAngleY, 0});
}

void CharacterBase::RideMove() {
    AnimPlay(CharacterAnim::Ride);
    AnimRidePlay(IsMoving() ? RideAnim::Run : RideAnim::Idle);
    CountRideEffect();
}

void CharacterBase::UpdataMove(Vec3 velocity) {
    m_rigid->SetVelocity(velocity);
    CountNodePos();
    if (m_tranGround) m_tranGround->SetPosition(m_nodePos.ToWorld());
    // The exchange stores the new cell and yields the old one, so `CheckNodeChange` runs once per
    // change.
    if (std::exchange(m_nodePosLast, m_nodePos) != m_nodePos) CheckNodeChange();
}

void CharacterBase::CheckNodeChange() {
    if (const bool isInHide = Main().TryInSet2Hide(m_nodePos, *this); isInHide != m_isInHide) {
        SwitchTransparent(isInHide);
        Tools().PlayAudio(Sound::Grass);
    }
    if (!IsFlyingHigh()) Main().GetCheckProps(m_nodePos, *this);
    RefreshMoveRectifyBox();
}

Vec3 CharacterBase::GetPos() const { return m_tranAureole ? m_tranAureole->Position() : Vec3(); }

NodePos CharacterBase::CountNodePos() {
    if (!m_tranCharacter) return {};
    m_nodePos = ArrMapData->Clamp(NodePos::At(GetPos()));
    return m_nodePos;
}

void CharacterBase::SetPos(NodePos pos) {
    // `m_nodePos` keeps the old cell until the next `CountNodePos`.
    if (m_tranPlayerBox) m_tranPlayerBox->SetPosition(pos.ToWorld());
}

void CharacterBase::RefreshMoveRectifyBox() {
    if (MoveRectify) MoveRectify->Map4SideHandle(m_nodePos);
}

}  // namespace proDrav
