/*
 * Describes an upright round collider by radius and height, and leaves its footprint to
 * `Cylinder`.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace engine {

/// Round from above, and upright.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("radius", m_radius)("height", m_height);
    }

private:
    Footprint Measure(Vec3 scale) const override { return Cylinder(m_radius, m_height, scale); }

    // Before scaling, the defaults are 1 across and 1 high.
    float m_radius = 0.5f;
    float m_height = 1;
};

}  // namespace engine
