#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Scales its object with the canvas's height, within limits, so that it neither crowds a wide window nor gets
/// lost in a tall one. The scale is 1 at the design height.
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
};

}  // namespace engine
