#pragma once

#include "data/item_ids.h"
#include "ui/framework/bind_ui.h"

namespace proDrav {

/// Of a pop-up's views "NodeGold", "NodeDiamond" and "NodeTick", shows the currency's own and hides the others.
inline void ShowCurrencyView(BindUI& ui, MoneyType currency) {
    ui.Node("NodeGold")->SetActive(currency == MoneyType::Gold);
    ui.Node("NodeDiamond")->SetActive(currency == MoneyType::Diamond);
    ui.Node("NodeTick")->SetActive(currency == MoneyType::Tick);
}

}  // namespace proDrav
