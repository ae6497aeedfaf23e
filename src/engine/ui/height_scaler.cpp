#include "engine/ui/height_scaler.h"

#include "engine/host/screen.h"
#include "engine/scene/fields.h"

namespace engine {

void HeightScaler::Describe(Fields& fields) { fields("least", m_least)("most", m_most); }

void HeightScaler::LateUpdate() {
    Apply();
    Suspend(Phase::LateUpdate);
}

void HeightScaler::Apply() {
    Object().SetLocalScale(Vec3(glm::clamp(Screen::CanvasSize().y / Screen::kDesignHeight, m_least, m_most)));
}

}  // namespace engine
