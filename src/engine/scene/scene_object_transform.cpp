/*
 * Keeps an object's placement relative to its parent and works out its world matrix and size only
 * when asked. The setters store a value and, if it differs from the old one, mark the object and
 * everything below it stale. Size() then calls Refresh(), which reads the parent's size and so
 * brings stale ancestors up to date first.
 */
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    const Vec3 anchored = position - AnchorPoint();
    if (std::exchange(m_anchoredPosition, anchored) != anchored) MarkStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_rotation, rotation) != rotation) MarkStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) MarkStale();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

Quat SceneObject::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn off
    // again.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

Vec3 SceneObject::ToLocal(Vec3 world) const {
    const glm::mat3 basis(WorldMatrix());
    // A window that pops in starts at scale zero, where every point is the pivot.
    if (glm::determinant(basis) == 0) return Vec3(0);
    return glm::inverse(basis) * (world - Position());
}

void SceneObject::SetAnchoring(const Anchoring& anchoring) {
    if (std::exchange(m_anchoring, anchoring) == anchoring) return;
    if (m_parent) m_parent->NoteChildrenChanged();
    MarkStale();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    const Vec3 anchored(position, m_anchoredPosition.z);
    if (std::exchange(m_anchoredPosition, anchored) != anchored) MarkStale();
}

Vec2 SceneObject::Size() const {
    if (m_isStale) Refresh();
    return m_size;
}

void SceneObject::SetSize(Vec2 size) {
    Anchoring anchoring = m_anchoring;
    // Only the difference from the anchor span is stored. Stretched over a parent 200 wide, a size
    // of 150 is kept as -50 and grows with the parent.
    anchoring.sizeDelta = size - AnchorSpan();
    SetAnchoring(anchoring);
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: size 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
    return {-size * m_anchoring.pivot, size * (1.0f - m_anchoring.pivot)};
}

Vec3 SceneObject::AnchorPoint() const {
    if (!m_parent) return Vec3(0);
    const Vec2 anchor = glm::mix(m_anchoring.anchorMin, m_anchoring.anchorMax, m_anchoring.pivot);
    // Measured from the parent's pivot: in a 200 by 100 parent with a centred pivot, anchors at
    // (1, 1) give (100, 50).
    return {m_parent->Size() * (anchor - m_parent->m_anchoring.pivot), 0};
}

Vec2 SceneObject::AnchorSpan() const {
    return m_parent ? m_parent->Size() * (m_anchoring.anchorMax - m_anchoring.anchorMin) : Vec2(0);
}

void SceneObject::MarkStale() {
    // Everything below a stale object is stale already.
    if (std::exchange(m_isStale, true)) return;
    for (const auto& component : m_components) {
        if (component->m_isRunning) component->OnMoved();
    }
    for (const auto& child : m_children) child->MarkStale();
}

void SceneObject::Refresh() const {
    Mat4 local = glm::mat4_cast(m_rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    m_world = m_parent ? m_parent->WorldMatrix() * local : local;
    m_size = AnchorSpan() + m_anchoring.sizeDelta;
    m_isStale = false;
}

}  // namespace engine
