#pragma once

#include "engine/host/screen.h"
#include "engine/scene/component.h"

namespace engine {

/// Scales its object with the canvas's height, within limits, so that it neither crowds a wide window nor gets
/// lost in a tall one. The scale is 1 where the canvas is `height` high, and `spare` of that height, kept for what
/// lies around the object, does not count.
class HeightScaler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Apply(); }
    void OnMoved() override { Resume(Phase::LateUpdate); }
    void LateUpdate() override;

    void Apply();

    float m_least = 0.85f;
    float m_most = 1;
    float m_height = Screen::kDesignHeight;
    float m_spare = 0;
    /// Grows the object's rectangle against its scale, so that an object stretched over its parent still covers
    /// it, with its dimming and blocking, while what it holds is scaled.
    bool m_covers = false;
};

}  // namespace engine
