/*
 * Takes a character from a blast through bubble and death back into play. A hit uses up a shield
 * or the mount before it makes a bubble, and the bubble ends in release or death. Both ways back
 * pass through `Save` and meet in `ReturnToPlay`. The steps are joined by delayed calls, so
 * `FromHelpResurgence` and `Resurgence` check `State`, and the state that a stop interrupted,
 * before they act.
 */
#include <algorithm>

#include "battle/characters/character_base.h"
#include "battle/characters/trapped_mono.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

const Vec3 kBubbleOffset{0, 0.8f, -0.2f};
const Vec3 kCallOutOffset{0, 1.13f, 1.93f};

/// How long a character that is on its way back stays out of play.
constexpr float kSaveSeconds = 0.5f;
constexpr float kFallenTilt = 75;
constexpr float kBurstSeconds = 2;
constexpr float kReleaseBurstHeight = 1;
constexpr float kDeathBurstHeight = 5;

}  // namespace

void CharacterBase::CheckExplode(std::span<const ExplodeNodePos> cells) {
    if (!IsInPlay()) return;
    // The first entry for the cell decides whose blast it was, so a cell listed twice still makes
    // one hit.
    const auto hit = std::ranges::find(cells, m_nodePos, &ExplodeNodePos::pos);
    if (hit != cells.end()) BeHit(hit->character);
}

void CharacterBase::BeHit(const Ref<CharacterBase>& owner) {
    // Each blast costs one layer: with one shield on a mount, the first takes the shield, the next
    // the mount, and only a later one makes the bubble.
    if (Holds(ScreenPropsType::Shield)) {
        RemoveShield();
    } else if (IsRiding()) {
        RideBeHit();
    } else {
        TrappedHandle(owner);
    }
}

void CharacterBase::TrappedHandle(const Ref<CharacterBase>& owner) {
    AnimPlay(CharacterAnim::Trapped);
    KeepHeading();
    m_rigid->SetVelocity({});
    m_tranCharacter->SetLocalRotation(kUnturned);
    // With a bubble already there, only the state, drift and pose are set again; the owner and the
    // running release timer stay.
    if (m_objTrappedBall) return;

    m_TrappedChara = owner;
    MoveSpeed = kTrappedSpeed;
    MakeBubble();
    CountTransparent();
    m_delSelfHelp = Tools().DelayCall(CommonHandle::TrappedResurgenceTime, Bind(&CharacterBase::FromHelpResurgence));
}

void CharacterBase::MakeBubble() {
    m_objTrappedBall = Attach("Map/Skills/TrappedBall", kBubbleOffset);
    m_objTrappedBall->Add<TrappedMono>()->character = this;
    m_objTrappedBall->Get<engine::Collider>()->Ignore(*m_capCol);

    if (const Ref<CharacterBase> player = Main().GetPlayerCharacter()) {
        const char* callOut = player->Team == Team ? "Screen/Help" : "Screen/Puncture";
        Tools().ShowEffect(callOut, m_objTrappedBall->ToWorld(kCallOutOffset), {}, 0, m_objTrappedBall);
    }
}

void CharacterBase::BurstBubble(float effectHeight) {
    if (const ObjectRef bubble = std::exchange(m_objTrappedBall, nullptr)) {
        Tools().ShowEffectPool("Screen/TrappedOver", bubble->Position() + Vec3(0, effectHeight, 0), {}, kBurstSeconds);
        bubble->Destroy();
    }
    m_TrappedChara = nullptr;
    // A timer left running would open the character's next bubble too early.
    Tools().RemoveDelay(m_delSelfHelp);
    CountTransparent();
}

void CharacterBase::SaveOneself() {
    engine::Log("释放自救");
    FromHelpResurgence();
}

void CharacterBase::FromHelpResurgence() {
    // During a stop `State` is `Immortal`, so the release is only noted here and left to
    // `ResumeAfterStop`.
    if (IsStoppedIn(CharacterAnim::Trapped)) m_isStepDue = true;
    if (State != CharacterAnim::Trapped) return;
    AnimPlay(CharacterAnim::Save);
    BurstBubble(kReleaseBurstHeight);
    Tools().PlayAudio(Sound::Release);
    Tools().DelayCall(kSaveSeconds, Bind(&CharacterBase::ReturnToPlay));
}

void CharacterBase::ReturnToPlay() {
    // It may have drifted onto a mount meanwhile, or been stopped.
    if (State == CharacterAnim::Save) AnimPlay(CharacterAnim::Idle);
    // The way back is over, so a resume must not lead into it again.
    if (IsStoppedIn(CharacterAnim::Save)) m_stateBeforeStop = CharacterAnim::Idle;
    m_tranPlayerBox->SetActive(true);
    // `TrappedHandle` left `MoveSpeed` at the drift speed. The recount also applies the heading,
    // which `Move` ignores during `Save`.
    CountSpeed();
}

void CharacterBase::DieHandle() {
    AnimPlay(CharacterAnim::Die);
    KeepHeading();
    m_rigid->SetVelocity({});
    m_capCol->SetEnabled(false);
    m_tranCharacter->SetLocalEuler({kFallenTilt, 0, 0});
    BurstBubble(kDeathBurstHeight);
    Tools().PlayAudio(Sound::Kill);
    const auto vanish = [this] {
        m_tranPlayerBox->SetActive(false);
        DieGamePatternHandle();
    };
    // From death to play it takes 2 s lying, `intResurgenceTime` hidden and 0.5 s in `Save`.
    Tools().DelayCall(kLyingSeconds, Bind(vanish));
}

void CharacterBase::DieGamePatternHandle() {
    if (Pattern == GamePattern::Classical) return;
    Tools().DelayCall(CommonHandle::intResurgenceTime, Bind(&CharacterBase::Resurgence));
}

void CharacterBase::Resurgence() {
    if (IsStoppedIn(CharacterAnim::Die)) m_isStepDue = true;
    if (State != CharacterAnim::Die) return;
    AnimPlay(CharacterAnim::Save);
    CountTransparent();
    Tools().DelayCall(kSaveSeconds, Bind(&CharacterBase::Respawn));
}

void CharacterBase::Respawn() {
    Main().SetToMapGroup(m_tranPlayerBox, SetParentType::Resurgence);
    // Blasts go by `m_nodePos`, which would otherwise remain the cell of the death until the next
    // `UpdataMove`.
    CountNodePos();
    m_tranCharacter->SetLocalRotation(kUnturned);
    m_capCol->SetEnabled(true);
    RefreshProperty();
    ReturnToPlay();
    Tools().PlayAudio(Sound::Born);
    GetProps(ScreenPropsType::Shield);
}

void CharacterBase::AddStruckDown() {
    ++m_intStruckDown;
    GetProps(ScreenPropsType::StruckDownForce);
}

}  // namespace proDrav
