/*
 * Gathers the parts of all running mesh renderers found at the object and down through its active
 * children, then paints them as one figure.
 */
#include "engine/render/model_group.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ModelGroup::Draw(Painter& painter) {
    m_parts.clear();
    Collect(Object(), painter);
    painter.Figure(m_parts);
}

void ModelGroup::Collect(const SceneObject& object, const Painter& painter) {
    if (const Ref<MeshRenderer> mesh = object.Get<MeshRenderer>(); mesh && mesh->IsRunning()) {
        if (const auto part = mesh->PartIn(painter)) m_parts.push_back(*part);
    }
    for (const auto& child : object.ChildList()) {
        // A child with a group of its own is skipped with everything below it.
        if (child->IsActive() && !child->Get<ModelGroup>()) Collect(*child, painter);
    }
}

}  // namespace engine
