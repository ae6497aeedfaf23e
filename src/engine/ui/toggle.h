#pragma once

#include "engine/ui/pointer_target.h"

namespace engine {

/// An on/off state that shows its `mark` while on. A click flips it, unless it is only there to be looked at.
class Toggle final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    void SetOn(bool on);

private:
    void Awake() override { SetOn(m_isOn); }
    void OnClick() override;

    ObjectRef m_mark;
    bool m_isOn = false;
    bool m_isInteractable = true;
};

}  // namespace engine
