#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The base of a component that feels what touches the collider of its own object, solid or trigger, however the
/// two came together. Only listeners look for contacts, so scenery costs nothing.
class ContactListener : public Component {
protected:
    virtual void OnContactBegin(Collider& /*other*/) {}
    /// At every later physics step of the contact, also at rest.
    virtual void OnContactStay(Collider& /*other*/) {}
    /// Also when either collider is switched off; not for one that was destroyed.
    virtual void OnContactEnd(Collider& /*other*/) {}

private:
    friend class Physics;

    void OnEnable() final;
    void OnDisable() final;

    /// Looks without telling, so that no listener sees a world that another has changed in the same step.
    void Sense();
    void Report();

    Ref<Collider> m_collider;
    std::vector<Ref<Collider>> m_touching;
    std::vector<Ref<Collider>> m_touchedBefore;
    /// Kept between steps only for its memory.
    std::vector<Collider*> m_near;
};

}  // namespace engine
