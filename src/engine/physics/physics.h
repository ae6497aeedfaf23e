#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

class b2DynamicTree;

namespace engine {

class ContactListener;
class RigidBody;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Knows where every running collider is, moves the rigid bodies and tells the contact listeners. One per run.
///
/// Box2D finds neighbours, overlaps and ray hits. Its solver is not used: bodies here have no mass to trade, and
/// must stop dead on a wall where a solver lets them sink in and spring back.
class Physics {
public:
    static Physics& Current();

    Physics();
    ~Physics();

    /// The first solid collider along the ray. One that contains the ray's origin is skipped.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    /// Called by the frame loop.
    void Step(float seconds);

private:
    friend class Collider;
    friend class ContactListener;
    friend class RigidBody;

    void Add(RigidBody& body) { m_bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(m_bodies, &body); }
    void Add(ContactListener& listener) { m_listeners.push_back(&listener); }
    void Remove(ContactListener& listener) { std::erase(m_listeners, &listener); }
    void Remove(Collider& collider);

    void NoteMoved(Collider& collider);
    void CatchUpWithMoves();
    /// Fills `found` with the colliders that may reach into `area`.
    void FindNear(const Rect& area, std::vector<Collider*>& found) const;

    std::unique_ptr<b2DynamicTree> m_tree;
    std::vector<Ref<Collider>> m_moved;
    std::vector<RigidBody*> m_bodies;
    std::vector<ContactListener*> m_listeners;
    std::vector<Ref<ContactListener>> m_reporting;
};

}  // namespace engine
