#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace proDrav {

class CharacterBase;

/// The bubble around a trapped character. A teammate's touch is a rescue and an opponent's a kill.
class TrappedMono final : public engine::ContactListener {
public:
    void HitHandle(const Ref<CharacterBase>& toucher) const;
    bool IsOccupied() const;

    Ref<CharacterBase> character;

private:
    void Awake() override;
    void OnContactBegin(engine::Collider& other) override;
    /// Someone who comes back into play while touching the bubble opens it too.
    void OnContactStay(engine::Collider& other) override { OnContactBegin(other); }

    void Rescue(CharacterBase& rescuer) const;
    void Kill(CharacterBase& killer) const;
};

}  // namespace proDrav
