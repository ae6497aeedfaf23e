#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace proDrav {

class CharacterBase;

/// Pushes the bomb that its character has leant on for long enough. It comes with the pushing hands.
class CharacterMono final : public engine::ContactListener {
public:
    Ref<CharacterBase> character;

private:
    void OnContactBegin(engine::Collider& other) override;
    void OnContactStay(engine::Collider& other) override;
    void OnContactEnd(engine::Collider& other) override;

    bool CanPush() const;

    ObjectRef m_ColTarget;
    float m_flStayTime = 0;
};

}  // namespace proDrav
