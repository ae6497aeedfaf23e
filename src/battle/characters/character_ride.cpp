/*
 * Takes a character onto a mount and off it again as a chain of tweens, where the end of each lift
 * calls the next step. GetRide leads through RideInfoSet to FinishMounting, and RemoveRide leads
 * through a second lift to FinishDismounting. BeginHop sets State to Immortal for the time in
 * between, and EndHop recounts the speed and carries out a stop that fell into the hop. Later
 * steps look the mount up again through m_typeRide, so it must keep its value until
 * FinishDismounting.
 */
#include <algorithm>

#include "battle/characters/character_base.h"
#include "battle/characters/fly_anim_mono.h"
#include "battle/characters/move_rectify.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/surface.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {

using enum ScreenPropsType;

namespace {

struct Mount {
    ScreenPropsType kind;
    float speedLevel;
    /// The mount's own height, and the rider's on top of it.
    float height;
    float seatHeight;
    bool bobs;
};

constexpr Mount kMounts[] = {
    {UFO, CommonHandle::UFOSpeed, 0.45f, 0.6f, true},
    {UFOBreakage, CommonHandle::UFOBreakageSpeed, 0.45f, 0.6f, true},
    {Bird, CommonHandle::BirdSpeed, 0.55f, 0.7f, true},
    {Tortoise, CommonHandle::TortoiseSpeed, 0.3f, 0.6f, false},
    {TortoiseQuick, CommonHandle::TortoiseQuickSpeed, 0.3f, 0.6f, false},
};

// Getting on or off is a hop: a slow half between the ground and its top, and a quick one between there and the seat.
constexpr float kStandingHeight = 0.25f;
constexpr float kHopHeight = 1.5f;
constexpr float kGroundHopSeconds = 0.3f;
constexpr float kSeatHopSeconds = 0.2f;

constexpr float kBodyHeight = 0.5f;
constexpr float kFlyingBodyHeight = 1.5f;

// The kind must have a row in kMounts, because the search result is dereferenced directly.
const Mount& MountOf(ScreenPropsType kind) { return *std::ranges::find(kMounts, kind, &Mount::kind); }

bool Chance(float percent) { return engine::Random::Percent() < percent; }

}  // namespace

// A plain Tortoise or UFO may turn into its variant here. Other kinds, the variants included, come
// back unchanged.
ScreenPropsType CharacterBase::SpecialRide(ScreenPropsType kind) {
    if (kind == Tortoise && Chance(CommonHandle::TortoiseQuickProbability)) return TortoiseQuick;
    if (kind == UFO && Chance(CommonHandle::UFOBreakageProbability)) return UFOBreakage;
    return kind;
}

// Bird bobs too but does not count as high, so its rider keeps the ground collider and the ground
// movement rules.
bool CharacterBase::IsFlyingHigh() const { return m_typeRide == UFO || m_typeRide == UFOBreakage; }

void CharacterBase::GetRide(ScreenPropsType kind) {
    if (IsRiding()) return;
    const Mount& mount = MountOf(kind);
    m_typeRide = kind;
    m_listProps.push_back(kind);
    m_intRideSpeed = mount.speedLevel;
    CountSpeed();

    m_objRide =
        Tools().ResourcesLoad(fmt::format("Map/Ride/{}", engine::EnumName(kind)),
                              m_tranAngle->ToWorld({0, mount.height, 0}), m_tranCharacter->Rotation(), m_tranAngle);
    // Without a model the ride type, prop and speed stay set, but no hop starts and State is left
    // alone.
    if (!m_objRide) return;
    m_tranEffect = m_objRide->Find("Effect");
    m_animRide = m_objRide->Find<engine::Animator>("Model");
    m_matRide = m_objRide->Find<engine::Surface>("Model/Model")->GetMaterial();
    m_matRide->SetColor("_Color", Tint());

    BeginHop();
    CountRideLook();
    LiftModel(kHopHeight, kGroundHopSeconds, Bind(&CharacterBase::RideInfoSet));
}

void CharacterBase::RideInfoSet() {
    if (IsFlyingHigh()) SwitchAltitude(true);
    LiftModel(MountOf(m_typeRide).seatHeight, kSeatHopSeconds, Bind(&CharacterBase::FinishMounting));
}

void CharacterBase::FinishMounting() {
    // Until now the mount hung from m_tranAngle, so it stayed put while the character rose. From
    // here on it follows the character, bobbing included.
    m_objRide->SetParent(m_tranCharacter);
    m_objRide->SetLocalRotation(kUnturned);
    // Added only after the lift has ended, since the component takes the height it finds at its
    // start as the middle of its swing.
    if (MountOf(m_typeRide).bobs) m_flyMono = m_tranCharacter->Add<FlyAnimMono>();
    State = CharacterAnim::Ride;
    EndHop();
}

void CharacterBase::RideBeHit() { RemoveRide(m_typeRide); }

void CharacterBase::RemoveRide(ScreenPropsType kind) {
    if (!Holds(kind)) return;
    BeginHop();
    // Leaves the mount behind in place while the character hops off it.
    if (m_objRide) m_objRide->SetParent(m_tranAngle);
    // The bobbing writes the same local position as the lift below, so it has to end first.
    Tools().DestroyObj(m_flyMono.Get());
    if (IsFlyingHigh()) SwitchAltitude(false);
    LiftModel(kHopHeight, kSeatHopSeconds,
              Bind([this] { LiftModel(kStandingHeight, kGroundHopSeconds, Bind(&CharacterBase::FinishDismounting)); }));
}

void CharacterBase::FinishDismounting() {
    Tools().DestroyObj(std::exchange(m_objRide, nullptr));
    // The exchange empties m_typeRide before RemoveProps runs, so the character no longer counts
    // as riding this kind during that call.
    RemoveProps(std::exchange(m_typeRide, Not));
    AnimPlay(CharacterAnim::Idle);
    EndHop();
}

void CharacterBase::BeginHop() {
    m_v3OriginSpeed = {};
    State = CharacterAnim::Immortal;
}

void CharacterBase::EndHop() {
    CountSpeed();
    // The character may have been stopped in mid-air, or the match decided there.
    if (m_stateBeforeStop == CharacterAnim::Immortal || Main().GetGameStep() == GameStep::PauseBattleGame) {
        StopCharacter();
    }
}

// Only the height changes, and the label is lifted by what exceeds the standing height. The top of
// the hop at 1.5 raises the label by 1.25, and landing at 0.25 brings it back to 0.
void CharacterBase::LiftModel(float height, float seconds, Callback<> onArrival) {
    m_label.Lift(m_tranAngle->LocalRotation() * Vec3(0, height - kStandingHeight, 0), seconds);
    Vec3 position = m_tranCharacter->LocalPosition();
    position.y = height;
    engine::Tween::LocalMove(m_tranCharacter, position, seconds).OnComplete(std::move(onArrival));
}

// A new rectifier starts with no side marked as blocked, so the sides must be noted again after
// the swap.
void CharacterBase::SwitchAltitude(bool isHigh) {
    m_capCol->SetCenter({0, isHigh ? kFlyingBodyHeight : kBodyHeight, 0});
    MoveRectify = isHigh ? std::make_unique<MoveRectifyUFO>(ArrMapData) : std::make_unique<MoveRectifyBase>(ArrMapData);
    RefreshMoveRectifyBox();
}

void CharacterBase::CountRideLook() {
    if (m_matRide) m_matRide->SetShader(m_mat->GetShader());
    CountRideEffect();
}

void CharacterBase::CountRideEffect() {
    // Smoke and flames would give a hidden rider away.
    if (m_typeRide == UFOBreakage) Tools().SwitchObj(m_tranEffect, !m_isTransparent);
    if (m_typeRide == TortoiseQuick) Tools().SwitchObj(m_tranEffect, !m_isTransparent && IsMoving());
}

}  // namespace proDrav
