/*
 * Keeps the bounds of colliders in a Box2D tree and runs the physics step on top of it. Moves
 * gather in a list until CatchUpWithMoves brings shapes and tree up to date, so a raycast and a
 * step both begin with it. Searches give candidates by bounds alone; the callers then test the
 * exact shapes.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_dynamic_tree.h>

#include "engine/core/run_local.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

b2AABB ToBox2D(const Rect& area) { return {{area.min.x, area.min.y}, {area.max.x, area.max.y}}; }

struct Collector {
    const b2DynamicTree& tree;
    std::vector<Collider*>& found;

    bool QueryCallback(int proxy) {
        found.push_back(static_cast<Collider*>(tree.GetUserData(proxy)));
        return true;
    }
};

}  // namespace

Physics& Physics::Current() { return RunLocal<Physics>(); }

Physics::Physics() : m_tree(std::make_unique<b2DynamicTree>()) {}

// Defined here because the header only declares b2DynamicTree, which the unique_ptr must delete.
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    // With a length of 1, the distances from FindEntry are in world units.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3(0)) return std::nullopt;
    CatchUpWithMoves();

    const Vec2 from = OnGround(unit.origin);
    const Vec2 to = OnGround(unit.origin + unit.direction * maxDistance);
    std::vector<Collider*> candidates;
    FindNear({glm::min(from, to), glm::max(from, to)}, candidates);

    std::optional<RaycastHit> nearest;
    for (Collider* collider : candidates) {
        if (collider->IsTrigger()) continue;
        const std::optional<float> entry = FindEntry(unit, maxDistance, collider->Shape());
        if (entry && (!nearest || *entry < nearest->distance)) {
            nearest = RaycastHit{collider, unit.origin + unit.direction * *entry, *entry};
        }
    }
    return nearest;
}

void Physics::Step(float seconds) {
    // Shapes are refreshed on both sides of the loop, so the bodies slide against the places from
    // before it and the listeners sense those after it.
    CatchUpWithMoves();
    for (RigidBody* body : m_bodies) body->Advance(seconds);
    CatchUpWithMoves();

    // A report may switch listeners on or off and so change m_listeners; the loop below runs over
    // a copy.
    m_reporting.assign(m_listeners.begin(), m_listeners.end());
    for (ContactListener* listener : m_listeners) listener->Sense();
    for (const Ref<ContactListener>& listener : m_reporting) {
        if (listener->IsRunning()) Guard([&] { listener->Report(); });
    }
}

void Physics::Remove(Collider& collider) {
    // A collider that is disabled before its first catch-up has no proxy yet.
    const int proxy = std::exchange(collider.m_proxy, Collider::kNoProxy);
    if (proxy != Collider::kNoProxy) m_tree->DestroyProxy(proxy);
}

void Physics::NoteMoved(Collider& collider) {
    if (!std::exchange(collider.m_hasMoved, true)) m_moved.emplace_back(collider);
}

void Physics::CatchUpWithMoves() {
    for (const Ref<Collider>& moved : m_moved) {
        Collider* collider = moved.Get();
        if (!collider) continue;
        // Cleared before the check below; a collider that is off would otherwise keep the flag,
        // and NoteMoved would ignore it when it is enabled again.
        collider->m_hasMoved = false;
        if (!collider->IsRunning()) continue;

        collider->UpdateShape();
        const b2AABB bounds = ToBox2D(collider->Shape().Bounds());
        if (collider->m_proxy == Collider::kNoProxy) {
            collider->m_proxy = m_tree->CreateProxy(bounds, collider);
        } else {
            m_tree->MoveProxy(collider->m_proxy, bounds, b2Vec2_zero);
        }
    }
    m_moved.clear();
}

void Physics::FindNear(const Rect& area, std::vector<Collider*>& found) const {
    found.clear();
    Collector collector{*m_tree, found};
    m_tree->Query(&collector, ToBox2D(area));
}

}  // namespace engine
