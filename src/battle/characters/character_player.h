#pragma once

#include "battle/characters/character_base.h"
#include "battle/match/camera_bounds.h"

namespace proDrav {

/// The character that the joystick steers. It slides along walls, leads the camera, and tells the HUD and the
/// overlays what happens to it. `PlayerHandle` owns it.
class CharacterPlayer final : public CharacterBase {
public:
    CharacterPlayer() { IsPlayer = true; }

    void Create(CharacterType type, int team) override;
    /// Its scene object goes with the map.
    void RemoveAtAll() override { SwitchCameraFollow(false); }
    void SwitchCameraFollow(bool isOn) override;

    void Move(Vec3 direction) override;
    void Update() override;

    void FromHelpResurgence() override;
    void DieHandle() override;
    void Resurgence() override;

private:
    void InitProperty() override;
    Color Tint() const override { return {.a = 0.5f}; }
    Vec3 Heading() const override { return m_v3Joystick; }
    void ShowBoosts() override;
    void TrappedHandle(const Ref<CharacterBase>& owner) override;
    void DieGamePatternHandle() override;

    void FollowCamera();

    CameraBounds m_cameraBounds;
    /// The joystick reports only changes, and the character may be in no state to obey at that moment.
    Vec3 m_v3Joystick;
};

}  // namespace proDrav
