#pragma once

#include "data/item_ids.h"
#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// Tops up a currency: gold and diamonds for a rewarded video, egg tickets for diamonds.
class PanelAddMoney final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelAddMoney";
    /// What one video pays.
    static constexpr int MaxGold = 2000;
    static constexpr int MaxDiamond = 100;
    /// Diamonds for one ticket.
    static constexpr int DiamondToTick = 100;

    void SetMoneyType(MoneyType moneyType);

private:
    void Init() override;
    void AddEvent() override;

    void OnAddGold();
    static void OnAddDiamond();
    void OnCloseDiamond();
    void OnTickBuy();
    void SetTickCount(int count);

    BindUI* m_ui = nullptr;
    int m_buyTickCount = 1;
    int m_needDiamond = DiamondToTick;
    /// The diamond view is a detour from a ticket purchase, and closing it leads back there.
    bool m_isAddTick = false;
};

}  // namespace proDrav
