#pragma once

#include <optional>

#include "ui/framework/i_selector.h"

namespace proDrav {

/// One tab of a `Selector`: a button that shows its children "NodePress" and "NodePressFirst" while it is selected
/// and "NodeUnPress" while it is not. Any of them may be missing.
class SelectorItem final : public ISelector {
public:
    void SetKey(int key) override { m_itemIndex = key; }
    int GetKey() const override { return m_itemIndex; }
    void SetSelector(Callback<int> action) override { m_selectorAction = std::move(action); }
    void UpdateItemUI(int selectedKey) override;
    void SetUpdateUI(Callback<int> updateGroup) override;

private:
    void Init() override;

    int m_itemIndex = 0;
    /// Nothing until the group's first update.
    std::optional<bool> m_isSelector;
    Callback<int> m_updateUI;
    Callback<int> m_selectorAction;
};

}  // namespace proDrav
