#pragma once

#include <vector>

#include "ui/framework/selector_item.h"

namespace proDrav {

/// A row of tabs of which one is selected. An item's action runs when it becomes the selected one. A panel gets its
/// selectors from `GetSelector` and owns them.
class Selector final : public engine::Tracked {
public:
    static constexpr int kNextKey = -1;

    /// Without a key the item gets its position in the group.
    template <class Item = SelectorItem>
    Selector& AddItem(const ObjectRef& object, const Callback<int>& action, int key = kNextKey) {
        return Add(*BindPrefab::Creator<Item>(object), action, key);
    }

    /// Selects the item with that key, or the first when no item has it. Key 0 is taken as it is.
    void ToInitSet(int key = 0);
    /// The key last selected.
    int DefKey() const { return m_defKey; }

    /// Destroys the items' scene objects, and leaves an empty group.
    void Destroy();

private:
    Selector& Add(ISelector& item, Callback<int> action, int key);
    void UpdateUI(int key);

    std::vector<Ref<ISelector>> m_items;
    int m_defKey = 0;
};

}  // namespace proDrav
