/*
 * Works without a group: a click flips the value and goes straight to UpdateItemUI, which outside
 * callers use too.
 */
#include "ui/framework/selector_ping_pong.h"

#include "engine/ui/button.h"
#include "framework/tools_manager.h"

namespace proDrav {

void SelectorPingPong::Init() {
    AddBtnClick(RTransform()->Get<Button>(), Bind([this] { UpdateItemUI(IsSelector() ? kOff : kOn); }));
}

void SelectorPingPong::UpdateItemUI(int value) {
    // Stored first, because IsSelector reads it for both nodes below.
    m_itemIndex = value;
    Tools().SwitchObj(GetComponent("NodePress"), IsSelector());
    Tools().SwitchObj(GetComponent("NodeUnPress"), !IsSelector());
    m_selectorAction(value);
}

}  // namespace proDrav
