#pragma once

#include "engine/tween/tween.h"
#include "framework/base_handle.h"

namespace engine {
class Camera;
}

namespace proDrav {

/// Moves, turns, zooms and shakes the main camera, and does nothing when there is none. `ToolsManager` owns it.
/// One move runs at a time: a move or turn asked for meanwhile is dropped, and its callback with it.
class CameraHandle final : public BaseHandle {
public:
    CameraHandle();
    void RemoveAtAll() {}

    // ---- At once. All of these end the running move.

    void SetMandatoryStop();
    void SetMandatoryCamera(Vec3 position);
    void SetMandatoryCameraRota(Vec3 euler);
    void SetMandatoryCameraLocalPos(Vec3 position);
    void CameraShake(float range, float seconds);

    // ---- Moves

    /// One step of following: a short way is covered at once, a longer one by a quick move that stays
    /// aimed at the latest position. A shake goes on meanwhile.
    void SetCameraPos(Vec3 position);
    void AnimSetToPos(Vec3 position, float seconds, Callback<> callback);
    void AnimSetToPosRota(Vec3 position, float seconds, Vec3 euler, Callback<> callback);
    void AnimSetToLocalPosRota(Vec3 position, float seconds, Vec3 euler, Callback<> callback);
    void AnimSetToRota(Vec3 euler, float seconds, Callback<> callback);
    /// Tilts by `turn.x` degrees, within limits.
    void ThirdPersonCameraRota(Vec3 turn);

    /// One step of a twentieth of the way, and of a two-hundredth.
    void AnimSetToPos2(Vec3 position) { Approach(position, 0.05f); }
    void AnimSetToPos3(Vec3 position) { Approach(position, 0.005f); }
    /// Takes one more step towards the last of their targets.
    void FixedUpdata() { AnimSetToPos2(m_v3TargetPos); }

    // ---- Lens. A new size or field of view takes over from one that is still changing.

    float GetFieldOfView() const;
    void SetFieldOfView(float degrees, float seconds);
    void SetMandatoryFieldOfView(float degrees);
    void SetCamOrthographicSize(float size);
    void AnimSetCamOrthographicSize(float size, float seconds);

    // ---- Properties

    Vec3 GetCameraPos() const;
    void SetCameraBgColor(Color color);
    /// The root component's colour for that level, counting from 1, if it has one.
    void SetCameraBgColor(int level);
    void SetCameraDepth(int depth);
    void SetCameraParent(const ObjectRef& parent);
    void SwitchCameraEnable(bool isEnabled);
    void SetCamProjection(bool isOrthographic);
    void SetClearFlags(int flags);
    void SetDefault();

private:
    bool CanMove() const { return m_camMain && !m_isMoveing; }
    void BeginMove(engine::Tween move, Callback<> callback);
    void CatchUp();
    /// Where the camera would be if it were not shaking.
    Vec3 SteadyPos() const { return m_shake.IsPlaying() ? m_v3SteadyPos : GetCameraPos(); }
    void SetSteadyPos(Vec3 position);
    void Approach(Vec3 position, float share);

    Ref<engine::Camera> m_camMain;
    ObjectRef m_tranCamera;
    bool m_isMoveing = false;
    engine::Tween tweener;
    engine::Tween m_shake;
    engine::Tween m_sizeChange;
    engine::Tween m_viewChange;
    Vec3 m_v3TargetPos{0, 10, 0};
    Vec3 m_v3Followed;
    Vec3 m_v3SteadyPos;
};

}  // namespace proDrav
