#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Moves its object across the ground at a set velocity. Solid colliders stop the object's own collider, which
/// slides along them without friction or bounce; the velocity stays as it was set.
class RigidBody final : public Component {
public:
    void SetVelocity(Vec3 velocity) { m_velocity = velocity; }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    /// The part of `step` that the obstacles around the collider leave.
    Vec2 Slide(Vec2 step, float seconds);

    Vec3 m_velocity{0};
    Ref<Collider> m_collider;
    /// What is near, and those of it that are no intruders. Kept between steps only for their memory.
    std::vector<Collider*> m_obstacles;
    std::vector<Collider*> m_walls;
};

}  // namespace engine
