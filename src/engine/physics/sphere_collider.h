#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace engine {

/// Round from above, and as tall as it is wide.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("radius", m_radius);
    }

private:
    Footprint Measure(Vec3 scale) const override { return Cylinder(m_radius, 2 * m_radius, scale); }

    float m_radius = 0.5f;
};

}  // namespace engine
