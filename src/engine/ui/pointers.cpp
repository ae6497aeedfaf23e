/*
 * Turns the frame's pointer events into calls on the elements under them. A press finds its target
 * by a hit test and records a hold, through which later moves and the release reach that element
 * wherever the finger goes. The pressed element also becomes the focus, which other controls read
 * to learn that a press went elsewhere. Wheel events use neither holds nor focus.
 */
#include "engine/ui/pointers.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/host/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

bool Covers(const SceneObject& object, Vec2 position) {
    const Rect rect = object.LocalRect();
    // A rectangle without area takes no presses, though its children still may.
    return rect.Size().x > 0 && rect.Size().y > 0 && rect.Contains(object.ToLocal({position, 0}));
}

/// The last one wins, so a listener added at run time comes before the template's blocker.
PointerTarget* TargetOn(const SceneObject& object) {
    const auto components = object.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* target = dynamic_cast<PointerTarget*>(component->get());
        if (target && target->IsRunning()) return target;
    }
    return nullptr;
}

PointerTarget* TargetAround(const PointerTarget& inner) {
    for (ObjectRef object = inner.Object().Parent(); object; object = object->Parent()) {
        if (PointerTarget* target = TargetOn(*object)) return target;
    }
    return nullptr;
}

// Walks the children last to first and asks the object itself only after them, so the deepest,
// last listed element wins. Children may lie outside their parent's rectangle and still be hit,
// unless the parent has a Clip.
PointerTarget* Search(const SceneObject& object, Vec2 position) {
    if (object.Get<Clip>() && !Covers(object, position)) return nullptr;
    const auto children = object.ChildList();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A canvas inside another has its own place in the drawing order.
        if (!(*child)->IsActive() || (*child)->Get<Canvas>()) continue;
        if (PointerTarget* target = Search(**child, position)) return target;
    }
    PointerTarget* target = TargetOn(object);
    return target && Covers(object, position) ? target : nullptr;
}

}  // namespace

Pointers& Pointers::Current() { return RunLocal<Pointers>(); }

Ref<PointerTarget> Pointers::HitTest(Vec2 position) {
    // Pending layouts would otherwise leave elements at outdated places for this test.
    Layout::SettleAll();
    const auto canvases = Canvas::OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (PointerTarget* target = Search((*canvas)->Object(), position)) return target;
    }
    return nullptr;
}

bool Pointers::IsOverInterface(int finger) const {
    return std::ranges::any_of(m_holds, [finger](const Hold& hold) { return hold.touch.finger == finger; });
}

void Pointers::Dispatch() {
    // Lifted holds stay until the next dispatch, so IsOverInterface still answers true for a
    // finger in the frame of its release.
    std::erase_if(m_holds, [](const Hold& hold) { return !hold.isDown; });
    for (const PointerEvent& event : Input::PointerEvents()) Guard([&] { Handle(event); });
}

void Pointers::Handle(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Wheel) return Wheel(event);
    if (Hold* hold = FindHold(event.finger)) {
        // A release may carry a new position, so the element gets a last drag before it is let go.
        if (event.kind == Kind::Move || event.kind == Kind::Release) Move(*hold, event.position);
        // A second press of a finger still held ends the old hold without a click; the new press
        // follows below.
        if (event.kind != Kind::Move) Lift(*hold, event.kind == Kind::Release);
    }
    if (event.kind == Kind::Press) Press(event);
}

Pointers::Hold* Pointers::FindHold(int finger) {
    const auto isIt = [finger](const Hold& hold) { return hold.isDown && hold.touch.finger == finger; };
    const auto hold = std::ranges::find_if(m_holds, isIt);
    return hold == m_holds.end() ? nullptr : &*hold;
}

bool Pointers::IsHeld(const Ref<PointerTarget>& target) const {
    return std::ranges::any_of(m_holds, [&](const Hold& hold) { return hold.isDown && hold.target == target; });
}

void Pointers::Press(const PointerEvent& event) {
    // Pressing on nothing clears the focus too.
    m_focus = HitTest(event.position);
    if (!m_focus) return;
    // Another finger on an element already held gets a hold without a target: it counts as over
    // the interface but sends the element nothing.
    const Hold hold{{event.finger, event.position, event.position}, IsHeld(m_focus) ? nullptr : m_focus};
    m_holds.push_back(hold);
    if (hold.target) hold.target->OnPress(hold.touch);
}

void Pointers::Move(Hold& hold, Vec2 position) {
    hold.touch.delta = position - std::exchange(hold.touch.position, position);
    if (!hold.target || !hold.target->IsRunning() || hold.touch.delta == Vec2(0)) return;
    // Comes before the drag, so that a new owner receives this very movement.
    HandOver(hold);
    hold.target->OnDrag(hold.touch);
}

// Offers the finger to the enclosing elements, nearest first, and passes over those that another
// finger holds. The way is measured from the original press, so slow drags add up: three moves of
// 5 count as 15. The old target hears its release before the new one hears its press.
void Pointers::HandOver(Hold& hold) {
    for (PointerTarget* outer = TargetAround(*hold.target); outer; outer = TargetAround(*outer)) {
        if (!outer->TakesOver(hold.touch.position - hold.touch.pressPosition) || IsHeld(outer)) continue;
        std::exchange(hold.target, outer)->OnRelease(hold.touch);
        return outer->OnPress(hold.touch);
    }
}

void Pointers::Lift(Hold& hold, bool mayClick) {
    // Set before the callbacks, so the element no longer counts as held while it handles its
    // release.
    hold.isDown = false;
    if (!hold.target) return;
    hold.target->OnRelease(hold.touch);
    // Asked afresh, because the element may have been hidden or covered since the press.
    if (mayClick && HitTest(hold.touch.position) == hold.target) hold.target->OnClick();
}

void Pointers::Wheel(const PointerEvent& event) {
    PointerTarget* target = HitTest(event.position).Get();
    while (target && !target->OnWheel(event.wheel)) target = TargetAround(*target);
}

}  // namespace engine
