/*
 * A click does not change the tab itself: it reports its key to the group, whose update then
 * reaches UpdateItemUI on every tab.
 */
#include "ui/framework/selector_item.h"

#include "engine/ui/button.h"
#include "framework/tools_manager.h"

namespace proDrav {

void SelectorItem::Init() {
    AddBtnClick(RTransform()->Get<Button>(), Bind([this] { m_updateUI(m_itemIndex); }));
}

void SelectorItem::UpdateItemUI(int selectedKey) {
    const bool isSelected = selectedKey == m_itemIndex;
    if (m_isSelector == isSelected) return;

    m_isSelector = isSelected;
    Tools().SwitchObj(GetComponent("NodePress"), isSelected);
    Tools().SwitchObj(GetComponent("NodePressFirst"), isSelected);
    Tools().SwitchObj(GetComponent("NodeUnPress"), !isSelected);
    // Runs last, with the new state stored, so a repeated update from inside the action returns
    // early.
    if (isSelected) m_selectorAction(m_itemIndex);
}

void SelectorItem::SetUpdateUI(Callback<int> updateGroup) {
    m_updateUI = std::move(updateGroup);
    // An empty state equals neither true nor false, so the next update gets past the early return.
    m_isSelector.reset();
}

}  // namespace proDrav
