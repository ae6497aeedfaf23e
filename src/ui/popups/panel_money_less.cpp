/*
 * Shows the notice for one currency and keeps that currency, so that OnSure can replace this
 * window with PanelAddMoney opened on the same one. SetType writes through m_ui and therefore has
 * to follow Init.
 */
#include "ui/popups/panel_money_less.h"

#include "engine/ui/button.h"
#include "ui/popups/currency_views.h"
#include "ui/popups/panel_add_money.h"

namespace proDrav {

void PanelMoneyLess::SetType(MoneyType moneyType) {
    m_moneyType = moneyType;
    ShowCurrencyView(*m_ui, moneyType);
}

void PanelMoneyLess::Init() { m_ui = &GetBUI(GetComponent("window"), false); }

void PanelMoneyLess::AddEvent() {
    AddJustCloseUI<PanelMoneyLess>(m_ui->Btn("BtnClose"));
    AddJustCloseUI<PanelMoneyLess>(m_ui->Btn("BtnCancel"));
    AddBtnClick(m_ui->Btn("BtnSure"), Bind(&PanelMoneyLess::OnSure));
}

void PanelMoneyLess::OnSure() {
    CloseSelf<PanelMoneyLess>();
    ShowUI<PanelAddMoney>(panelLevel::Window)->SetMoneyType(m_moneyType);
}

}  // namespace proDrav
