/*
 * Lays its object over an element of another panel, when enabled and again in each LateUpdate. The
 * element is looked up anew every time, so a panel that opens later is found too.
 */
#include "ui/tutorial/lies_on.h"

#include "engine/scene/fields.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {

void LiesOn::Describe(engine::Fields& fields) { fields("panel", m_panel)("element", m_element)("child", m_child); }

ObjectRef LiesOn::FindElement() const {
    const ObjectRef panel = UI().ObjectOf(m_panel);
    const ObjectRef element = panel ? panel->Find(m_element) : nullptr;
    return element && m_child >= 0 ? element->Child(m_child) : element;
}

void LiesOn::Follow() {
    const ObjectRef element = FindElement();
    if (!element) return;

    const engine::Rect rect = element->LocalRect();
    const ObjectRef parent = Object().Parent();
    // The corners go through world space because the two objects can have different parents.
    const Vec2 min = parent->ToLocal(element->ToWorld({rect.min, 0}));
    const Vec2 max = parent->ToLocal(element->ToWorld({rect.max, 0}));
    Object().SetSize(max - min);
    // The position is that of the pivot: edges at 100 and 300 with a pivot of 0.5 give 200.
    Object().SetLocalPosition({glm::mix(min, max, Object().GetAnchoring().pivot), 0});
}

}  // namespace proDrav
