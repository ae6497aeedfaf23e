#pragma once

#include "engine/render/painter.h"
#include "engine/render/surface.h"

namespace engine {

/// Draws a model, in the pose of the nearest `Animator` at or above its object: the coarse mesh while it is small in
/// the world, otherwise the smooth one.
class MeshRenderer final : public Surface {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Its share of a figure; nothing without a model or a shader.
    std::optional<Painter::Part> PartIn(const Painter& painter);

private:
    std::shared_ptr<Model> m_model;
};

}  // namespace engine
