#pragma once

#include <span>

#include "engine/scene/component.h"

namespace engine {

/// The root of a piece of interface; everything below it is drawn in the order of its siblings.
///
/// A screen canvas lies over the world and is as large as `Screen::CanvasSize()`, placed so that world positions
/// below it are design units from the bottom left. A world canvas is a label: it stays where its object is, faces
/// the camera and is drawn above the scenery.
class Canvas final : public Component {
public:
    /// The running screen canvases, from the back to the front.
    static std::span<const Ref<Canvas>> OnScreen();

    void Describe(Fields& fields) override;

    bool IsInWorld() const { return m_isInWorld; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void BeforeDraw() override;

    void FitScreen();

    bool m_isInWorld = false;
    int m_order = 0;
};

}  // namespace engine
