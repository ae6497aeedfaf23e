#pragma once

#include <vector>

#include "engine/physics/footprint.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives its object a shape that stops rigid bodies and rays and that contact listeners feel. It follows the
/// object's position, scale and yaw.
class Collider : public Component {
public:
    /// A trigger stops nothing; it is only felt.
    bool IsTrigger() const { return m_isTrigger; }

    /// In the object's own space.
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);

    /// Makes the two pass through one another unfelt, or ends that. It outlasts disabling either.
    void Ignore(Collider& other, bool ignore = true);
    bool CanMeet(const Collider& other) const;

    /// Where the collider stood when the physics last looked.
    const Footprint& Shape() const { return m_shape; }

    void Describe(Fields& fields) override;

protected:
    /// The shape around the origin for an object of this scale.
    virtual Footprint Measure(Vec3 scale) const = 0;
    static Footprint Cylinder(float radius, float height, Vec3 scale);

private:
    friend class Physics;

    static constexpr int kNoProxy = -1;

    void OnEnable() override { OnMoved(); }
    void OnDisable() override;
    void OnMoved() override;
    void UpdateShape();

    Vec3 m_center{0};
    bool m_isTrigger = false;
    /// Colliders that share a group other than 0 never meet.
    int m_group = 0;
    std::vector<Ref<Collider>> m_ignored;

    Footprint m_shape;
    int m_proxy = kNoProxy;
    bool m_hasMoved = false;
};

}  // namespace engine
