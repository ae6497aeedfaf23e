/*
 * Turns an object's transform into the footprint that physics tests run against, and keeps the
 * rules for which colliders may meet. Moves are only reported to Physics here; it calls
 * UpdateShape later, so Shape() can lag behind the object until then.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace engine {

Footprint Collider::Cylinder(float radius, float height, Vec3 scale) {
    const float halfHeight = height * scale.y / 2;
    return {.radius = radius * std::max(scale.x, scale.z), .bottom = -halfHeight, .top = halfHeight};
}

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    if (IsRunning()) OnMoved();
}

void Collider::Ignore(Collider& other, bool ignore) {
    const auto note = [ignore](Collider& self, Collider& partner) {
        // Drops the partner first, so that repeated calls leave a single entry.
        std::erase_if(self.m_ignored, [&](const Ref<Collider>& held) { return !held || held.Get() == &partner; });
        if (ignore) self.m_ignored.emplace_back(partner);
    };
    note(*this, other);
    note(other, *this);
}

bool Collider::CanMeet(const Collider& other) const {
    if (&other.Object() == &Object() || (m_group != 0 && m_group == other.m_group)) return false;
    // Searching one list is enough, because Ignore writes to both.
    return std::ranges::find(m_ignored, &other, &Ref<Collider>::Get) == m_ignored.end();
}

void Collider::Describe(Fields& fields) { fields("center", m_center)("trigger", m_isTrigger)("group", m_group); }

void Collider::OnDisable() { Physics::Current().Remove(*this); }

void Collider::OnMoved() { Physics::Current().NoteMoved(*this); }

void Collider::UpdateShape() {
    const Mat4& world = Object().WorldMatrix();
    const Vec3 center = Object().ToWorld(m_center);
    const Vec2 right = OnGround(world[0]);

    m_shape = Measure({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    m_shape.center = OnGround(center);
    m_shape.bottom += center.y;
    m_shape.top += center.y;
    // An x axis that points straight up has no direction on the ground; normalizing it would give
    // NaN, so the axis from Measure stays.
    if (right != Vec2(0)) m_shape.axis = glm::normalize(right);
}

}  // namespace engine
