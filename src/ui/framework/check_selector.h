#pragma once

#include "ui/framework/selector_ping_pong.h"

namespace proDrav {

/// An on/off switch. A panel gets its checks from `GetPpSelector` and owns them.
class CheckSelector final {
public:
    /// The action runs at once with `isOn`, and then on every click with the new state.
    Ref<SelectorPingPong> SetCheck(const ObjectRef& object, Callback<bool> action, bool isOn);
    /// Destroys the switch's scene object.
    void Destroy();

private:
    Ref<SelectorPingPong> m_bindPrefab;
};

}  // namespace proDrav
