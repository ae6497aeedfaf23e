#pragma once

#include <vector>

#include "engine/ui/pointer_target.h"

namespace engine {

struct PointerEvent;

/// Carries the frame's pointer input to the interface. Each finger keeps the element it pressed, and an element
/// listens to one finger at a time. One per run.
class Pointers {
public:
    static Pointers& Current();

    /// The element that a press at `position` would reach: the last drawn there that is not clipped away.
    static Ref<PointerTarget> HitTest(Vec2 position);

    /// Whether the finger went down on an element. It still counts in the frame in which it lifts.
    bool IsOverInterface(int finger) const;

    /// The element of the latest press, which has the keyboard; null after a press on nothing.
    Ref<PointerTarget> Focus() const { return m_focus; }

    /// Called by the frame loop.
    void Dispatch();

private:
    struct Hold {
        Touch touch;
        Ref<PointerTarget> target;
        bool isDown = true;
    };

    void Handle(const PointerEvent& event);
    Hold* FindHold(int finger);
    bool IsHeld(const Ref<PointerTarget>& target) const;
    void Press(const PointerEvent& event);
    void Move(Hold& hold, Vec2 position);
    void HandOver(Hold& hold);
    static void Lift(Hold& hold, bool mayClick);
    static void Wheel(const PointerEvent& event);

    std::vector<Hold> m_holds;
    Ref<PointerTarget> m_focus;
};

}  // namespace engine
