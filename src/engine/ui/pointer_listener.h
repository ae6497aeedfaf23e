#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// Relays what one finger does on its object's rectangle. Further fingers are ignored while that one is down.
class PointerListener : public PointerTarget {
public:
    Event<const Touch&> onPointerDown;
    Event<const Touch&> onDrag;
    Event<const Touch&> onPointerUp;

private:
    void OnPress(const Touch& touch) override { onPointerDown.Raise(touch); }
    void OnDrag(const Touch& touch) override { onDrag.Raise(touch); }
    void OnRelease(const Touch& touch) override { onPointerUp.Raise(touch); }
};

}  // namespace engine
