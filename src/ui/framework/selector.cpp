/*
 * Keeps a group of tabs in step by handing the selected key to every item, each of which decides
 * for itself whether it changed. Clicks come back through the callback that Add gives each item.
 */
#include "ui/framework/selector.h"

#include <algorithm>

namespace proDrav {

void Selector::ToInitSet(int key) {
    std::erase(m_items, nullptr);
    const bool isKnown = std::ranges::any_of(m_items, [key](const auto& item) { return item->GetKey() == key; });
    // With keys 1, 2 and 3, a wish for 7 selects 1; an empty group just stores 7.
    UpdateUI(key == 0 || isKnown || m_items.empty() ? key : m_items.front()->GetKey());
}

void Selector::Destroy() {
    // The group is emptied before any item goes, so a call that comes back during the loop finds
    // no items.
    for (const Ref<ISelector>& item : std::exchange(m_items, {})) {
        if (item) item->Destroy();
    }
}

Selector& Selector::Add(ISelector& item, Callback<int> action, int key) {
    item.SetKey(key == kNextKey ? static_cast<int>(m_items.size()) : key);
    item.SetSelector(std::move(action));
    item.SetUpdateUI(Bind(&Selector::UpdateUI));
    m_items.emplace_back(item);
    return *this;
}

void Selector::UpdateUI(int key) {
    m_defKey = key;
    // By index and from the member: an item's action may select another, or destroy the group.
    for (std::size_t i = 0; i < m_items.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (m_items[i]) m_items[i]->UpdateItemUI(m_defKey);
    }
}

}  // namespace proDrav
