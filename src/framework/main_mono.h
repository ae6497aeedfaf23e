#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace proDrav {

/// The root component of the main scene. It starts the game, turns the engine's calls into `MainManager`'s events, and
/// holds the parts of the scene that the managers work with.
class MainMono final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    ObjectRef m_tranCanvas;
    ObjectRef m_tranCanvasWindow;
    ObjectRef m_tranCanvasTip;
    ObjectRef tranCanvasMiddle;
    ObjectRef m_tranCanvasBack;
    ObjectRef m_tranEffectGroup;
    std::vector<Color> defaultHouseBgColor;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    static engine::Routine OnOneSecond();
    static engine::Routine OnFixedTimeSecond();
};

}  // namespace proDrav
