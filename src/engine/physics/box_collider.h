/*
 * Gives a box collider its described fields and a footprint centred on its object's origin.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace engine {

/// A rectangle from above, turned with its object.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("size", m_size)("rounding", m_rounding);
    }

private:
    Footprint Measure(Vec3 scale) const override {
        // Half to each side: a height of 2 at scale 3 reaches from -3 to 3.
        const Vec3 half = m_size * scale / 2.0f;
        return {.halfSize = OnGround(half), .bottom = -half.y, .top = half.y, .rounding = m_rounding};
    }

    Vec3 m_size{1};
    float m_rounding = 0;
};

}  // namespace engine
