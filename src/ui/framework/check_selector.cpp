/*
 * Wraps a two-state item so that its int key reaches the caller as a bool.
 */
#include "ui/framework/check_selector.h"

namespace proDrav {

Ref<SelectorPingPong> CheckSelector::SetCheck(const ObjectRef& object, Callback<bool> action, bool isOn) {
    const Ref<SelectorPingPong> item = m_bindPrefab = BindPrefab::Creator<SelectorPingPong>(object);
    item->SetSelector(
        engine::Unowned([action = std::move(action)](int value) { action(value == SelectorPingPong::kOn); }));
    // Follows SetSelector, so that the action is in place for its first run.
    item->UpdateItemUI(isOn ? SelectorPingPong::kOn : SelectorPingPong::kOff);
    return item;
}

void CheckSelector::Destroy() {
    // The reference is cleared first, so a repeated call does nothing.
    if (const Ref<SelectorPingPong> item = std::exchange(m_bindPrefab, nullptr)) item->Destroy();
}

}  // namespace proDrav
