#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace proDrav {

/// Tells a bomb who enters and leaves the trigger around it.
class BombMono final : public engine::ContactListener {
public:
    Callback<engine::Collider&> InAction;
    Callback<engine::Collider&> LeaveAction;

private:
    void OnContactBegin(engine::Collider& other) override { InAction(other); }
    void OnContactEnd(engine::Collider& other) override { LeaveAction(other); }
};

}  // namespace proDrav
