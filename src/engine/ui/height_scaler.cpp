/*
 * Sets the scale on enabling, and after a move once more in LateUpdate, which then suspends
 * itself.
 */
#include "engine/ui/height_scaler.h"

#include "engine/scene/fields.h"

namespace engine {

void HeightScaler::Describe(Fields& fields) {
    fields("least", m_least)("most", m_most)("height", m_height)("spare", m_spare)("covers", m_covers);
}

void HeightScaler::LateUpdate() {
    Apply();
    Suspend(Phase::LateUpdate);
}

void HeightScaler::Apply() {
    // With a height of 1000 and 200 spare, a canvas 920 high gives 720 / 800 = 0.9.
    const float scale = glm::clamp((Screen::CanvasSize().y - m_spare) / (m_height - m_spare), m_least, m_most);
    Object().SetLocalScale(Vec3(scale));
    if (m_covers && Object().Parent()) Object().SetSize(Object().Parent()->Size() / scale);
}

}  // namespace engine
