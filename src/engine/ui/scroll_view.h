#pragma once

#include "engine/ui/pointer_target.h"

namespace engine {

/// Slides its child `content` along one axis by drag, fling and wheel, and gives like rubber at both ends.
/// A drag that starts on a button inside it scrolls instead of clicking. Pair it with a `Clip`.
class ScrollView final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    const ObjectRef& Content() const { return m_content; }

    /// 1 at the top and 0 at the bottom; 1 when everything fits.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

private:
    void OnEnable() override { Resume(Phase::Animate); }
    void OnChildrenChanged() override { Resume(Phase::Animate); }
    void Animate() override;

    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch& touch) override;
    bool OnWheel(float notches) override;
    bool TakesOver(Vec2 way) const override;

    /// The way the content moves when it is scrolled on.
    Vec2 Forward() const { return m_isHorizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    /// The offset runs from 0, showing the top or the left, to the range.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    void PlaceHandle();

    ObjectRef m_content;
    /// Optional; it travels along its parent and hides when everything fits.
    ObjectRef m_handle;
    bool m_isHorizontal = false;

    bool m_isHeld = false;
    /// Where the finger would have the content, were there no rubber.
    float m_pulledOffset = 0;
    float m_pulledThisFrame = 0;
    float m_speed = 0;
};

}  // namespace engine
