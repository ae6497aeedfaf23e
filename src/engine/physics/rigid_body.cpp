#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Overlaps shallower than this are rounding, not collisions.
constexpr float kTolerance = 1e-4f;
/// An obstacle that is this deep in a body before it moves was put there, not walked into.
constexpr float kIntrusionDepth = 0.01f;
/// Units a second at which a body gives way to such an intruder.
constexpr float kGiveWaySpeed = 3;
/// Enough for an inner corner, where two walls push in turn.
constexpr int kMaxPushes = 4;
/// Blocks that are less far apart than this form one wall.
constexpr float kSeamWidth = 0.01f;

/// The rounding of the corner that is nearest to `point`. One that touches a neighbour has none, so that a row of
/// rounded blocks is still a flat wall.
float RoundingAt(Vec2 point, const Footprint& block, const std::vector<Collider*>& obstacles) {
    if (block.rounding == 0) return 0;
    const Rect bounds = block.Bounds();
    const Vec2 corner = glm::mix(bounds.min, bounds.max, glm::greaterThan(point, block.center));
    const auto touches = [&](const Collider* other) {
        return &other->Shape() != &block && other->Shape().Grown(kSeamWidth).Bounds().Contains(corner);
    };
    return std::ranges::any_of(obstacles, touches) ? 0 : block.rounding;
}

std::optional<Overlap> OverlapWith(const Footprint& shape, const Collider& obstacle,
                                   const std::vector<Collider*>& obstacles) {
    // What the block loses on every side the body gains, which leaves the faces where they were.
    const float rounding = RoundingAt(shape.center, obstacle.Shape(), obstacles);
    return FindOverlap(shape.Grown(rounding), obstacle.Shape().Grown(-rounding));
}

Overlap DeepestOverlap(const Footprint& shape, const std::vector<Collider*>& obstacles) {
    Overlap deepest;
    for (const Collider* obstacle : obstacles) {
        const std::optional<Overlap> overlap = OverlapWith(shape, *obstacle, obstacles);
        if (overlap && overlap->depth > deepest.depth) deepest = *overlap;
    }
    return deepest;
}

}  // namespace

void RigidBody::OnEnable() { Physics::Current().Add(*this); }

void RigidBody::OnDisable() { Physics::Current().Remove(*this); }

void RigidBody::Advance(float seconds) {
    if (!m_collider) m_collider = Object().Get<Collider>();
    Vec2 step = OnGround(m_velocity) * seconds;
    if (m_collider && m_collider->IsRunning() && !m_collider->IsTrigger()) step = Slide(step, seconds);
    if (step != Vec2(0)) Object().SetPosition(Object().Position() + Vec3(step.x, 0, step.y));
}

Vec2 RigidBody::Slide(Vec2 step, float seconds) {
    const Footprint& start = m_collider->Shape();
    const float giveWay = kGiveWaySpeed * seconds;
    const float maxPush = glm::length(step) + giveWay;
    Physics::Current().FindNear(start.Grown(maxPush).Bounds(), m_obstacles);
    std::erase_if(m_obstacles,
                  [&](const Collider* other) { return other->IsTrigger() || !m_collider->CanMeet(*other); });

    Footprint shape = start;
    shape.center += step;

    // Intruders push first and gently, so the walls have the last word and nobody is squeezed through one.
    m_walls.clear();
    for (Collider* obstacle : m_obstacles) {
        const std::optional<Overlap> atStart = OverlapWith(start, *obstacle, m_obstacles);
        if (!atStart || atStart->depth < kIntrusionDepth) {
            m_walls.push_back(obstacle);
        } else if (const std::optional<Overlap> overlap = OverlapWith(shape, *obstacle, m_obstacles)) {
            const float allowedDepth = std::max(atStart->depth - giveWay, 0.0f);
            shape.center += overlap->direction * std::clamp(overlap->depth - allowedDepth, 0.0f, maxPush);
        }
    }

    // Deepest first: a wall's face clears the corner of its next block too, so the seam between them is never felt.
    for (int push = 0; push < kMaxPushes; ++push) {
        const Overlap overlap = DeepestOverlap(shape, m_walls);
        if (overlap.depth < kTolerance) break;
        shape.center += overlap.direction * overlap.depth;
    }
    return shape.center - start.center;
}

}  // namespace engine
