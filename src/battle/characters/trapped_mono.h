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
    /// Only a touch that begins counts: someone who comes back into play inside the bubble has to step out and in
    /// again. A collider switched on or made where it overlaps the bubble begins a touch of its own.
    void OnContactBegin(engine::Collider& other) override;

    void Rescue(CharacterBase& rescuer) const;
    void Kill(CharacterBase& killer) const;
};

}  // namespace proDrav
