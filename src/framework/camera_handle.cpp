/*
 * Moves the main camera with tweens, guarded by one flag: `BeginMove` raises it, completion or
 * `SetMandatoryStop` lowers it, and `CanMove` refuses a new move while it is up. A shake does not
 * raise the flag, so following goes on during one, with the position split into a steady point and
 * the shake's offset from it. Field of view and orthographic size have tweens of their own and
 * change independently of moves.
 */
#include "framework/camera_handle.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/main_mono.h"

namespace proDrav {
namespace {

using engine::Ease;
using engine::Tween;

constexpr float kSnapDistance = 0.3f;
constexpr float kCatchUpSeconds = 0.2f;

constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

constexpr float kMaxTilt = 33;
constexpr float kTiltSeconds = 0.15f;

}  // namespace

// The camera is looked up once, here. `m_tranCamera` is made from `m_camMain`, so the latter must
// stay declared first.
CameraHandle::CameraHandle()
    : m_camMain(engine::Camera::Main()), m_tranCamera(m_camMain ? &m_camMain->Object() : nullptr) {}

// ---- At once

void CameraHandle::SetMandatoryStop() {
    tweener.Stop();
    m_shake.Stop();
    // Lowered here as well as on completion, so that the next move can begin right after a stop.
    m_isMoveing = false;
}

void CameraHandle::SetMandatoryCamera(Vec3 position) {
    SetMandatoryStop();
    if (m_camMain) m_tranCamera->SetPosition(position);
}

void CameraHandle::SetMandatoryCameraRota(Vec3 euler) {
    SetMandatoryStop();
    if (m_camMain) m_tranCamera->SetRotation(engine::FromEuler(euler));
}

void CameraHandle::SetMandatoryCameraLocalPos(Vec3 position) {
    SetMandatoryStop();
    if (m_camMain) m_tranCamera->SetLocalPosition(position);
}

void CameraHandle::CameraShake(float range, float seconds) {
    SetMandatoryStop();
    // Read after the old shake has been stopped and before the new one displaces the camera; this
    // is the point that the shake swings around.
    m_v3SteadyPos = GetCameraPos();
    m_shake = Tween::Shake(m_tranCamera, range, seconds, kShakeVibrato, kShakeRandomness);
}

// ---- Moves

void CameraHandle::SetCameraPos(Vec3 position) {
    // Stored even when a move is running, because the glide in `CatchUp` reads it at each step.
    m_v3Followed = position;
    if (!CanMove()) return;
    if (glm::distance(SteadyPos(), position) < kSnapDistance) {
        SetSteadyPos(position);
    } else {
        CatchUp();
    }
}

// The start is fixed but the target is read live. From 0 towards 10, half the way is 5; if the
// target has moved to 12 by three quarters, the camera is at 9, and it ends on the latest target.
void CameraHandle::CatchUp() {
    // A move to a fixed point would end behind a runner every time, and the camera would lurch after them for ever.
    const auto glide = [this, from = SteadyPos()](float share) { SetSteadyPos(glm::mix(from, m_v3Followed, share)); };
    BeginMove(Tween::Value(0, 1, kCatchUpSeconds, Bind(glide)), nullptr);
}

void CameraHandle::SetSteadyPos(Vec3 position) {
    // Carries the shake's offset over: steady at 2, shaken to 2.3 and sent to 5, the camera lands
    // on 5.3. The steady point must be updated afterwards, since `SteadyPos` still has to return
    // the old one here.
    m_tranCamera->SetPosition(position + (GetCameraPos() - SteadyPos()));
    m_v3SteadyPos = position;
}

void CameraHandle::AnimSetToPos(Vec3 position, float seconds, Callback<> callback) {
    if (CanMove()) BeginMove(Tween::Move(m_tranCamera, position, seconds), std::move(callback));
}

void CameraHandle::AnimSetToPosRota(Vec3 position, float seconds, Vec3 euler, Callback<> callback) {
    if (!CanMove()) return;
    Tween::Rotate(m_tranCamera, euler, seconds);
    BeginMove(Tween::Move(m_tranCamera, position, seconds), std::move(callback));
}

void CameraHandle::AnimSetToLocalPosRota(Vec3 position, float seconds, Vec3 euler, Callback<> callback) {
    if (!CanMove()) return;
    Tween::LocalRotate(m_tranCamera, euler, seconds);
    BeginMove(Tween::LocalMove(m_tranCamera, position, seconds), std::move(callback));
}

void CameraHandle::AnimSetToRota(Vec3 euler, float seconds, Callback<> callback) {
    if (CanMove()) BeginMove(Tween::Rotate(m_tranCamera, euler, seconds).SetEase(Ease::Linear), std::move(callback));
}

void CameraHandle::ThirdPersonCameraRota(Vec3 turn) {
    if (!m_camMain) return;
    const Vec3 euler = engine::ToEuler(m_tranCamera->Rotation());
    if (tweener.IsPlaying() || m_shake.IsPlaying()) SetMandatoryStop();

    // Tilted at 30, a turn of 10 gives 40, which is cut to 33; at 5, a turn of -10 ends at 0. The
    // y angle is reset and z is kept.
    const Vec3 tilted{std::clamp(euler.x + turn.x, 0.0f, kMaxTilt), 0, euler.z};
    // The moving flag stays down, so a further tilt replaces this one instead of being dropped.
    tweener = Tween::LocalRotate(m_tranCamera, tilted, kTiltSeconds).SetEase(Ease::Linear);
}

void CameraHandle::BeginMove(Tween move, Callback<> callback) {
    m_isMoveing = true;
    tweener = move.OnComplete(Bind([this, callback = std::move(callback)] {
        // Lowered before the callback, which may want to start the next move; `CanMove` would
        // refuse it otherwise.
        m_isMoveing = false;
        callback();
    }));
}

// The share is of the way that remains, so the steps shrink: 10 away with 0.05, the first covers
// 0.5 and the second 0.475. The target is kept for `FixedUpdata`.
void CameraHandle::Approach(Vec3 position, float share) {
    m_v3TargetPos = position;
    if (m_camMain) m_tranCamera->SetPosition(glm::mix(GetCameraPos(), position, share));
}

// ---- Lens

float CameraHandle::GetFieldOfView() const { return m_camMain ? m_camMain->FieldOfView() : 0; }

void CameraHandle::SetFieldOfView(float degrees, float seconds) {
    // Stopped even if the value already matches, or the running change would carry it away again.
    m_viewChange.Stop();
    if (!m_camMain || m_camMain->FieldOfView() == degrees) return;
    m_viewChange =
        Tween::Value(m_camMain->FieldOfView(), degrees, seconds, m_camMain->Bind(&engine::Camera::SetFieldOfView));
}

void CameraHandle::SetMandatoryFieldOfView(float degrees) {
    m_viewChange.Stop();
    if (m_camMain) m_camMain->SetFieldOfView(degrees);
}

void CameraHandle::SetCamOrthographicSize(float size) {
    m_sizeChange.Stop();
    if (m_camMain) m_camMain->SetOrthographicSize(size);
}

void CameraHandle::AnimSetCamOrthographicSize(float size, float seconds) {
    m_sizeChange.Stop();
    if (!m_camMain) return;
    // Starts from the present size, so taking over halfway through a change causes no jump.
    m_sizeChange = Tween::Value(m_camMain->OrthographicSize(), size, seconds,
                                m_camMain->Bind(&engine::Camera::SetOrthographicSize));
}

// ---- Properties

Vec3 CameraHandle::GetCameraPos() const { return m_camMain ? m_tranCamera->Position() : Vec3(); }

void CameraHandle::SetCameraBgColor(Color color) {
    if (m_camMain) m_camMain->SetBackgroundColor(color);
}

void CameraHandle::SetCameraBgColor(int level) {
    const std::vector<Color>& colors = Com->defaultHouseBgColor;
    // Level 1 is the first colour. With three colours, 0 and 4 leave the background unchanged.
    if (level >= 1 && level <= std::ssize(colors)) SetCameraBgColor(colors[level - 1]);
}

void CameraHandle::SetCameraDepth(int depth) {
    if (m_camMain) m_camMain->SetDepth(depth);
}

void CameraHandle::SetCameraParent(const ObjectRef& parent) {
    if (m_camMain) m_tranCamera->SetParent(parent);
}

void CameraHandle::SwitchCameraEnable(bool isEnabled) {
    if (m_camMain) m_camMain->SetEnabled(isEnabled);
}

void CameraHandle::SetCamProjection(bool isOrthographic) {
    if (m_camMain) m_camMain->SetOrthographic(isOrthographic);
}

void CameraHandle::SetClearFlags(int flags) {
    if (m_camMain) m_camMain->SetClearFlags(static_cast<engine::ClearFlags>(flags));
}

void CameraHandle::SetDefault() {
    if (!m_camMain) return;
    m_tranCamera->SetPosition({0, 0, -10});
    m_tranCamera->SetRotation(engine::FromEuler({}));
}

}  // namespace proDrav
