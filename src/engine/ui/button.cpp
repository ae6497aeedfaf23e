#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

void Button::Describe(Fields& fields) { fields("pressedScale", m_pressedScale); }

void Button::OnPress(const Touch& /*touch*/) {
    m_restScale = Object().LocalScale();
    Object().SetLocalScale(m_restScale * m_pressedScale);
}

void Button::OnRelease(const Touch& /*touch*/) {
    // A tween or a clip that has scaled the button meanwhile has the last word.
    if (Object().LocalScale() == m_restScale * m_pressedScale) Object().SetLocalScale(m_restScale);
}

}  // namespace engine
