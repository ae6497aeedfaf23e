#include "engine/render/mesh_renderer.h"

#include "engine/render/animator.h"
#include "engine/render/model_group.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// In the model's own units. A small figure needs the bolder line.
constexpr float kPanelOutline = 0.016f;
constexpr float kWorldOutline = 0.034f;
/// With more pixels than this to a unit of the model, the facets of the coarse mesh would show.
constexpr float kCoarseLimit = 150;

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    fields("model", m_model);
    Surface::Describe(fields);
}

void MeshRenderer::Draw(Painter& painter) {
    if (Object().GetInParents<ModelGroup>()) return;
    if (const auto part = PartIn(painter)) painter.Figure({&*part, 1});
}

std::optional<Painter::Part> MeshRenderer::PartIn(const Painter& painter) {
    const Material& material = *GetMaterial();
    if (!m_model || !material.GetShader()) return std::nullopt;

    const Ref<Animator> animator = Object().GetInParents<Animator>();
    const Mat4& toWorld = Object().WorldMatrix();
    const float scale = glm::length(Vec3(toWorld[0]));
    const bool isInPanel = painter.GetView().isScreen;
    Painter::Part part{
        .mesh = isInPanel || scale * painter.PixelsPerWorldUnit() > kCoarseLimit ? &m_model->smooth : &m_model->coarse,
        .material = &material,
        .joints = animator ? animator->PaletteFor(*m_model) : m_model->PaletteOf(m_model->PoseAt(nullptr, 0)),
        .outlineWidth = (isInPanel ? kPanelOutline : kWorldOutline) * scale};
    for (Mat4& joint : part.joints) joint = toWorld * joint;
    return part;
}

}  // namespace engine
