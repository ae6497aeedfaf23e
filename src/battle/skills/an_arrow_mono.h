#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace proDrav {

class CharacterBase;

/// A thrown arrow. It flies along its own -z until it meets something: a bomb it sets off, a bubble it opens as its
/// thrower's touch would.
class AnArrowMono final : public engine::ContactListener {
public:
    /// `onHit` is called when the flight is over, and has to remove the arrow.
    void SetHitCallBack(CharacterBase& thrower, Callback<> onHit);
    void StopFlying();

private:
    void Awake() override;
    void OnDestroy() override { StopFlying(); }
    void OnContactBegin(engine::Collider& other) override;

    void Fly();
    /// False for what the arrow passes through.
    bool Strike(engine::Collider& other) const;

    Ref<CharacterBase> FireCharacter;
    Callback<> HitCallBack;
};

}  // namespace proDrav
