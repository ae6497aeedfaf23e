#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace engine {

class Camera;

/// Walks the scene and lets everything that is seen paint, in the right order. Owned by the renderer.
class ScenePainter {
public:
    /// What the player sees: the cameras by depth, then the screen canvases.
    void PaintScreen(Painter& painter);
    void PaintWorld(Painter& painter, const Camera& camera, float aspect);

private:
    /// A drawable, or else a world canvas with all below it, waiting for its turn.
    struct Item {
        const SceneObject* object = nullptr;
        Drawable* drawable = nullptr;
        float opacity = 1;
        Layer layer = Layer::Standing;
        float distance = 0;
    };

    void Collect(const SceneObject& object, float parentOpacity, Vec2 heading);
    static void PaintInOrder(Painter& painter, const SceneObject& object, float parentOpacity);

    std::vector<Item> m_items;
};

}  // namespace engine
