#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A finger, or the mouse, on the element it pressed. Positions are design units from the bottom left.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The way since the element last heard of this finger.
    Vec2 delta;
};

/// Makes its object's rectangle take the pointer; pictures and texts never do. By itself, as "Blocker", it only
/// keeps presses from what lies under it. A finger stays with the element it pressed until it lifts.
class PointerTarget : public Component {
protected:
    friend class Pointers;

    virtual void OnPress(const Touch& /*touch*/) {}
    virtual void OnDrag(const Touch& /*touch*/) {}
    /// Follows every press, also when the finger is cancelled or taken over.
    virtual void OnRelease(const Touch& /*touch*/) {}
    /// After the release, when the finger lifted on the element.
    virtual void OnClick() {}
    /// False passes the turn on to the enclosing element.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Whether this element takes over a finger that pressed one of its descendants and has moved by `way`.
    virtual bool TakesOver(Vec2 /*way*/) const { return false; }
};

}  // namespace engine
