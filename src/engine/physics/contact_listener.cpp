#include "engine/physics/contact_listener.h"

#include "engine/core/lists.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A body comes to rest exactly on a surface, which has to count as touching it.
constexpr float kContactMargin = 0.01f;

}  // namespace

void ContactListener::OnEnable() {
    m_touching.clear();
    Physics::Current().Add(*this);
}

void ContactListener::OnDisable() { Physics::Current().Remove(*this); }

void ContactListener::Sense() {
    m_touchedBefore.swap(m_touching);
    m_touching.clear();
    if (!m_collider) m_collider = Object().Get<Collider>();
    if (!m_collider || !m_collider->IsRunning()) return;

    const Footprint reach = m_collider->Shape().Grown(kContactMargin);
    Physics::Current().FindNear(reach.Bounds(), m_near);
    for (Collider* other : m_near) {
        if (m_collider->CanMeet(*other) && FindOverlap(reach, other->Shape())) m_touching.emplace_back(other);
    }
}

void ContactListener::Report() {
    for (const Ref<Collider>& other : m_touchedBefore) {
        if (other && !Contains(m_touching, other)) OnContactEnd(*other);
    }
    // By index: a hook that hides and shows the object empties the list.
    for (std::size_t i = 0; i < m_touching.size() && IsRunning(); ++i) {
        const Ref<Collider> other = m_touching[i];
        Contains(m_touchedBefore, other) ? OnContactStay(*other) : OnContactBegin(*other);
    }
}

}  // namespace engine
