#pragma once

#include "systems/rewards.h"
#include "ui/popups/panel_money_less.h"

namespace proDrav {

/// Takes the price, or else tells the player which currency is short.
[[nodiscard]] inline bool Charge(MoneyType currency, int price) {
    if (TryPay(currency, price)) return true;
    UI().ShowPanel<PanelMoneyLess>(panelLevel::Window)->SetType(currency);
    return false;
}

}  // namespace proDrav
