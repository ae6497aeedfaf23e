/*
 * Tests upright shapes against one another and against rays by splitting each test in two. Heights
 * are compared as plain intervals, and the rest happens on the ground plane, where short-lived
 * Box2D shapes are built from the footprints. Those shapes sit at the origin; a transform from
 * PlaceOf carries the center and the turn.
 */
#include "engine/physics/footprint.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

namespace engine {
namespace {

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

bool IsRound(const Footprint& shape) { return shape.radius > 0; }

b2Transform PlaceOf(const Footprint& shape) {
    b2Transform place;
    place.p = ToBox2D(shape.center);
    // The axis has length 1, so its parts are already the cosine and sine of the turn.
    place.q.c = shape.axis.x;
    place.q.s = shape.axis.y;
    return place;
}

b2CircleShape CircleOf(const Footprint& shape) {
    b2CircleShape circle;
    circle.m_radius = shape.radius;
    return circle;
}

b2PolygonShape RectangleOf(const Footprint& shape) {
    b2PolygonShape rectangle;
    rectangle.SetAsBox(shape.halfSize.x, shape.halfSize.y);
    rectangle.m_radius = 0;  // Without Box2D's rounded skin, neighbouring blocks form one flat wall.
    return rectangle;
}

/// The way out for `second`. Box2D wants the rectangle of a mixed pair first.
std::optional<Overlap> Collide(const Footprint& first, const Footprint& second) {
    const b2Transform firstPlace = PlaceOf(first);
    const b2Transform secondPlace = PlaceOf(second);
    b2Manifold manifold;
    // A round first shape means that both are round, because FindOverlap puts the rectangle of a
    // mixed pair first.
    if (IsRound(first)) {
        const b2CircleShape a = CircleOf(first), b = CircleOf(second);
        b2CollideCircles(&manifold, &a, firstPlace, &b, secondPlace);
    } else if (IsRound(second)) {
        const b2PolygonShape a = RectangleOf(first);
        const b2CircleShape b = CircleOf(second);
        b2CollidePolygonAndCircle(&manifold, &a, firstPlace, &b, secondPlace);
    } else {
        const b2PolygonShape a = RectangleOf(first), b = RectangleOf(second);
        b2CollidePolygons(&manifold, &a, firstPlace, &b, secondPlace);
    }
    if (manifold.pointCount == 0) return std::nullopt;

    b2WorldManifold world;
    world.Initialize(&manifold, firstPlace, first.radius, secondPlace, second.radius);
    // Two rectangles can touch at two points, and the deeper one counts. Separations are negative
    // inside: -0.2 and -0.1 give a depth of 0.2.
    const float separation = *std::min_element(world.separations, world.separations + manifold.pointCount);
    return Overlap{{world.normal.x, world.normal.y}, -separation};
}

/// The entry of the stretch of `ray` between `from` and `to`, all of which is at the shape's height.
std::optional<float> EntryOnGround(const Ray& ray, float from, float to, const b2Shape& shape,
                                   const b2Transform& place) {
    const auto pointAt = [&](float distance) { return ToBox2D(OnGround(ray.origin + ray.direction * distance)); };
    // The ray is already over the shape at `from`. Above zero it came in through the top or
    // bottom: straight down from height 3 onto a top at 1, it enters at 2. At zero it starts
    // inside.
    if (shape.TestPoint(place, pointAt(from))) return from > 0 ? std::optional(from) : std::nullopt;

    b2RayCastOutput output;
    if (!shape.RayCast(&output, {pointAt(from), pointAt(to), 1}, place, 0)) return std::nullopt;
    // The fraction runs along the clipped stretch: 0.25 between 2 and 6 is a distance of 3.
    return glm::mix(from, to, output.fraction);
}

}  // namespace

Rect Footprint::Bounds() const {
    const Vec2 along = glm::abs(axis);
    // Half sizes (2, 1) along the axis (0, 1) reach (1, 2).
    const Vec2 reach = along * halfSize.x + Vec2(along.y, along.x) * halfSize.y + radius;
    return {center - reach, center + reach};
}

Footprint Footprint::Grown(float margin) const {
    Footprint grown = *this;
    if (IsRound(grown)) {
        grown.radius += margin;
    } else {
        grown.halfSize += margin;
    }
    return grown;
}

std::optional<Overlap> FindOverlap(const Footprint& moving, const Footprint& fixed) {
    // Shapes that merely touch in height are apart, so a floor does not push a body whose bottom
    // is level with its top.
    if (moving.top <= fixed.bottom || fixed.top <= moving.bottom) return std::nullopt;
    if (IsRound(moving) || !IsRound(fixed)) return Collide(fixed, moving);

    std::optional<Overlap> overlap = Collide(moving, fixed);
    // Collide answers for its second shape, which is `fixed` here.
    if (overlap) overlap->direction = -overlap->direction;
    return overlap;
}

std::optional<float> FindEntry(const Ray& ray, float maxDistance, const Footprint& shape) {
    float from = 0;
    float to = maxDistance;
    if (ray.direction.y != 0) {
        const float atBottom = (shape.bottom - ray.origin.y) / ray.direction.y;
        const float atTop = (shape.top - ray.origin.y) / ray.direction.y;
        // A rising ray meets the bottom first and a falling one the top, hence the sorting.
        from = std::max(from, std::min(atBottom, atTop));
        to = std::min(to, std::max(atBottom, atTop));
    } else if (ray.origin.y < shape.bottom || ray.origin.y > shape.top) {
        return std::nullopt;
    }
    if (from > to) return std::nullopt;
    return IsRound(shape) ? EntryOnGround(ray, from, to, CircleOf(shape), PlaceOf(shape))
                          : EntryOnGround(ray, from, to, RectangleOf(shape), PlaceOf(shape));
}

}  // namespace engine
