/*
 * Runs one window with a view for each of three currencies, of which SetMoneyType shows one. Gold
 * and diamonds are paid out when a video ends, while tickets are bought with diamonds at the price
 * that SetTickCount keeps. When the diamonds fall short, OnTickBuy turns the window to the diamond
 * view, and OnCloseDiamond turns it back.
 */
#include "ui/popups/panel_add_money.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"
#include "ui/popups/currency_views.h"
#include "ui/popups/panel_toast.h"

namespace proDrav {
namespace {

struct Stepper {
    std::string_view button;
    int step;
};

constexpr Stepper kSteppers[] = {{"BtnLessTen", -10}, {"BtnLessOne", -1}, {"BtnAddOne", 1}, {"BtnAddTen", 10}};

}  // namespace

// Writes through m_ui, so Init must have run. The ticket view is redrawn from m_buyTickCount,
// which is how the chosen count survives the detour to diamonds. Another currency hides all three
// views.
void PanelAddMoney::SetMoneyType(MoneyType moneyType) {
    ShowCurrencyView(*m_ui, moneyType);
    switch (moneyType) {
        case MoneyType::Gold: return m_ui->Txt("TxtGoldCount")->SetText(fmt::format("x{}", MaxGold));
        case MoneyType::Diamond: return m_ui->Txt("TxtDiamondCount")->SetText(fmt::format("x{}", MaxDiamond));
        case MoneyType::Tick:
            m_ui->Txt("TxtTick")->SetNumber(Progress().GetPropCount(RolePropsType::EggTick));
            return SetTickCount(m_buyTickCount);
        default: return;
    }
}

void PanelAddMoney::Init() { m_ui = &GetBUI(GetComponent("window"), true); }

void PanelAddMoney::AddEvent() {
    for (const std::string_view name : {"BtnCloseGold", "BtnCloseTick", "BtnTickCancel"}) {
        AddJustCloseUI<PanelAddMoney>(m_ui->Btn(name));
    }
    for (const Stepper& stepper : kSteppers) {
        // The handler owns a copy of its step but reads the count at the click: "BtnLessTen" at 4
        // asks for -6, which SetTickCount raises to 0.
        AddBtnClick(m_ui->Btn(stepper.button), Bind([this, stepper] { SetTickCount(m_buyTickCount + stepper.step); }));
    }
    AddBtnClick(m_ui->Btn("BtnAddGold"), Bind(&PanelAddMoney::OnAddGold));
    AddBtnClick(m_ui->Btn("BtnAddDiamond"), &PanelAddMoney::OnAddDiamond);
    AddBtnClick(m_ui->Btn("BtnCloseDiamond"), Bind(&PanelAddMoney::OnCloseDiamond));
    AddBtnClick(m_ui->Btn("BtnTickBuy"), Bind(&PanelAddMoney::OnTickBuy));
}

void PanelAddMoney::OnAddGold() {
    // The video pays whenever it ends, but closes only the pop-up that started it.
    ShowVideo(engine::Unowned([self = Ref(this)] {
        PanelToast::Show("获取金币成功");
        Data().IncomeExpensesMoney(MaxGold);
        if (self && self->IsOpen()) CloseSelf<PanelAddMoney>();
    }));
}

// Leaves the window open, unlike gold, so that closing the diamond view can still lead back to the
// tickets.
void PanelAddMoney::OnAddDiamond() {
    ShowVideo([] {
        PanelToast::Show("获取钻石成功");
        Data().IncomeExpensesParameter1(MaxDiamond);
    });
}

void PanelAddMoney::OnCloseDiamond() {
    // The exchange clears the flag as it reads it, so the next close of the diamond view really
    // closes the window.
    std::exchange(m_isAddTick, false) ? SetMoneyType(MoneyType::Tick) : CloseSelf<PanelAddMoney>();
}

void PanelAddMoney::OnTickBuy() {
    if (!TryPay(MoneyType::Diamond, m_needDiamond)) {
        m_isAddTick = true;
        return SetMoneyType(MoneyType::Diamond);
    }
    Progress().AddPropCount(RolePropsType::EggTick, m_buyTickCount);
    PanelToast::Show("购买成功");
    // Comes after the tickets are added, so that a count read by the action includes them.
    InvokeAction("PanelEgg", "__SetTick");
    CloseSelf<PanelAddMoney>();
}

void PanelAddMoney::SetTickCount(int count) {
    m_buyTickCount = std::max(count, 0);
    // Priced from the clamped count, so it cannot go negative: 3 tickets need 300 diamonds.
    m_needDiamond = m_buyTickCount * DiamondToTick;
    m_ui->Txt("TxtBuyTick")->SetNumber(m_buyTickCount);
    m_ui->Txt("TxtNeedDiamond")->SetNumber(m_needDiamond);
}

}  // namespace proDrav
