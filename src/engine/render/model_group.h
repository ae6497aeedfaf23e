#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws all meshes at and below its object as one figure, so that they hide one another by depth, like a rider and
/// the mount. Any other mesh is a figure of its own.
class ModelGroup final : public Drawable {
public:
    void Describe(Fields& fields) override { m_order.Describe(fields); }
    void Draw(Painter& painter) override;
    DrawOrder Order() const override { return m_order; }

private:
    void Collect(const SceneObject& object, const Painter& painter);

    DrawOrder m_order;
    /// Kept between frames for its memory.
    std::vector<Painter::Part> m_parts;
};

}  // namespace engine
