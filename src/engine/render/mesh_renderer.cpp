#include "engine/render/mesh_renderer.h"

#include "engine/render/animator.h"
#include "engine/render/model_group.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// In the model's own units. A small figure needs the bolder line.
constexpr float kSmoothOutline = 0.016f;
constexpr float kCoarseOutline = 0.034f;

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    fields("model", m_model);
    Surface::Describe(fields);
}

void MeshRenderer::Draw(Painter& painter) {
    if (Object().GetInParents<ModelGroup>()) return;
    if (const auto part = PartIn(painter.GetView())) painter.Figure({&*part, 1});
}

std::optional<Painter::Part> MeshRenderer::PartIn(const View& view) {
    const Material& material = *GetMaterial();
    if (!m_model || !material.GetShader()) return std::nullopt;

    const Ref<Animator> animator = Object().GetInParents<Animator>();
    const Mat4& toWorld = Object().WorldMatrix();
    Painter::Part part{
        .mesh = view.isScreen ? &m_model->smooth : &m_model->coarse,
        .material = &material,
        .joints = animator ? animator->PaletteFor(*m_model) : m_model->PaletteOf(m_model->PoseAt(nullptr, 0)),
        .outlineWidth = (view.isScreen ? kSmoothOutline : kCoarseOutline) * glm::length(Vec3(toWorld[0]))};
    for (Mat4& joint : part.joints) joint = toWorld * joint;
    return part;
}

}  // namespace engine
