#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace engine {

/// A rectangle from above, turned with its object.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("size", m_size);
    }

private:
    Footprint Measure(Vec3 scale) const override {
        const Vec3 half = m_size * scale / 2.0f;
        return {.halfSize = OnGround(half), .bottom = -half.y, .top = half.y};
    }

    Vec3 m_size{1};
};

}  // namespace engine
