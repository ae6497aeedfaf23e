#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// The room that a collider takes: a circle or a rectangle on the x-z plane, raised from `bottom` to `top`.
struct Footprint {
    Vec2 center{0};
    /// Above zero for a circle.
    float radius = 0;
    /// A rectangle's half extents along `axis` and across it.
    Vec2 halfSize{0};
    Vec2 axis{1, 0};
    float bottom = 0;
    float top = 0;
    /// The radius with which a sliding body feels a rectangle's free corners. Rays and contacts ignore it.
    float rounding = 0;

    Rect Bounds() const;
    /// The same shape, wider by `margin` on every side.
    Footprint Grown(float margin) const;
};

/// The shortest way out of an overlap.
struct Overlap {
    Vec2 direction;
    float depth = 0;
};

/// How `moving` gets clear of `fixed`; nothing when the two are apart, on the ground or in height.
std::optional<Overlap> FindOverlap(const Footprint& moving, const Footprint& fixed);

/// How far along `ray`, whose direction has length 1, the shape begins. Nothing for a ray that starts inside it.
std::optional<float> FindEntry(const Ray& ray, float maxDistance, const Footprint& shape);

/// A point or direction as seen from above.
inline Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }

}  // namespace engine
