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

float DepthOf(const Footprint& shape, const Collider& obstacle) {
    const std::optional<Overlap> overlap = FindOverlap(shape, obstacle.Shape());
    return overlap ? overlap->depth : 0;
}

Overlap DeepestOverlap(const Footprint& shape, const std::vector<Collider*>& obstacles) {
    Overlap deepest;
    for (const Collider* obstacle : obstacles) {
        const std::optional<Overlap> overlap = FindOverlap(shape, obstacle->Shape());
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
    std::erase_if(m_obstacles, [&](const Collider* obstacle) {
        const float startDepth = DepthOf(start, *obstacle);
        if (startDepth < kIntrusionDepth) return false;
        if (const std::optional<Overlap> overlap = FindOverlap(shape, obstacle->Shape())) {
            const float allowedDepth = std::max(startDepth - giveWay, 0.0f);
            shape.center += overlap->direction * std::clamp(overlap->depth - allowedDepth, 0.0f, maxPush);
        }
        return true;
    });

    // Deepest first: a wall's face clears the corner of its next block too, so the seam between them is never felt.
    for (int push = 0; push < kMaxPushes; ++push) {
        const Overlap overlap = DeepestOverlap(shape, m_obstacles);
        if (overlap.depth < kTolerance) break;
        shape.center += overlap.direction * overlap.depth;
    }
    return shape.center - start.center;
}

}  // namespace engine
