/*
 * Finds points where a touch would land on a control at this moment. Pointer targets are gathered
 * from the on-screen canvases, then drawn in random order and hit-tested until enough have
 * answered or none is left.
 */
#include "soak/controls.h"

#include "engine/host/screen.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointers.h"

namespace soak {
namespace {

using namespace engine;

void Collect(const SceneObject& object, std::vector<Ref<PointerTarget>>& targets) {
    // An inactive object ends the descent, so its active children are left out too.
    if (!object.IsActive()) return;
    if (const auto target = object.Get<PointerTarget>()) targets.push_back(target);
    for (const auto& child : object.ChildList()) Collect(*child, targets);
}

std::string ScreenOf(SceneObject& control) {
    std::string screen = "Overlay";
    for (ObjectRef object = control; object; object = object->Parent()) {
        // The walk goes on to the root, so the outermost match wins. "PanelShop(2)" gives
        // "PanelShop"; without a bracket the name stays whole.
        if (object->Name().starts_with("Panel")) screen = object->Name().substr(0, object->Name().find('('));
    }
    return screen;
}

/// The middle, or else another place: a backdrop is covered in the middle, and a list's item may be half cut off.
std::optional<Vec2> PointOn(SceneObject& control, Dice& dice) {
    const Rect rect = control.LocalRect();
    // Both random shares are drawn up front, so each control uses two numbers even when its middle
    // answers.
    for (const Vec2& share : {Vec2(0.5f), Vec2{dice.Share(), dice.Share()}}) {
        const Vec2 point = control.ToWorld({rect.min + rect.Size() * share, 0});
        if (!Rect{{0, 0}, Screen::CanvasSize()}.Contains(point)) continue;
        const Ref<PointerTarget> taker = Pointers::HitTest(point);
        if (taker && &taker->Object() == &control) return point;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Control> ReachableControls(Dice& dice, std::size_t most) {
    std::vector<Ref<PointerTarget>> untried;
    for (const Ref<Canvas>& canvas : Canvas::OnScreen()) Collect(canvas->Object(), untried);

    std::vector<Control> controls;
    // The check for empty also keeps Below from dividing by zero.
    while (!untried.empty() && controls.size() < most) {
        std::swap(untried[dice.Below(untried.size())], untried.back());
        SceneObject& object = untried.back()->Object();
        untried.pop_back();
        if (const auto point = PointOn(object, dice)) controls.push_back({ScreenOf(object), object.Name(), *point});
    }
    return controls;
}

}  // namespace soak
