#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// Sinks under the finger and raises `onClick` when the finger lifts on it.
class Button : public PointerTarget {
public:
    Event<> onClick;

    void Describe(Fields& fields) override;

protected:
    void OnClick() override { onClick.Raise(); }

private:
    void OnPress(const Touch& touch) override;
    void OnRelease(const Touch& touch) override;

    /// The scale while held; 1 for a button that should not move.
    float m_pressedScale = 0.93f;
    Vec3 m_restScale{1};
};

}  // namespace engine
