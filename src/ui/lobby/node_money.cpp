/*
 * Shows both balances once on waking, then lets the data manager's change callbacks rewrite the
 * texts. What Awake attaches, OnDestroy detaches, and the two have to be kept in pairs.
 */
#include "ui/lobby/node_money.h"

#include "data/data_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/popups/panel_add_money.h"

namespace proDrav {
namespace {

// One plain function per currency, so that OnDestroy can name the very handler that Awake added.
template <MoneyType kCurrency>
void TopUp() {
    UI().ShowPanel<PanelAddMoney>(panelLevel::Tips)->SetMoneyType(kCurrency);
}

}  // namespace

void NodeMoney::Describe(engine::Fields& fields) {
    fields("txtMoney", txtMoney)("txtDiamond", txtDiamond)("btnAddGold", btnAddGold)("btnAddDiamond", btnAddDiamond);
}

void NodeMoney::Awake() {
    ShowGold(Data().GetStrGold());
    ShowDiamonds(Data().GetParameter1());
    btnAddGold->onClick.Add(&TopUp<MoneyType::Gold>);
    btnAddDiamond->onClick.Add(&TopUp<MoneyType::Diamond>);
    Data().RegisterMoneyChange(Bind(&NodeMoney::ShowGold));
    Data().RegisterParameter1Change(Bind(&NodeMoney::ShowDiamonds));
}

void NodeMoney::OnDestroy() {
    // A button may be gone before this component is, hence the test.
    if (btnAddGold) btnAddGold->onClick.Remove(&TopUp<MoneyType::Gold>);
    if (btnAddDiamond) btnAddDiamond->onClick.Remove(&TopUp<MoneyType::Diamond>);
    // A newly made binding has to match the registered one, so both must name the same method.
    Data().UnregisterMoneyChange(Bind(&NodeMoney::ShowGold));
    Data().UnregisterParameter1Change(Bind(&NodeMoney::ShowDiamonds));
}

void NodeMoney::ShowGold(const std::string& text) { txtMoney->SetText(text); }

void NodeMoney::ShowDiamonds(int balance) { txtDiamond->SetText(DataManager::CountStringGold(balance)); }

}  // namespace proDrav
