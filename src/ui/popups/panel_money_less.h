#pragma once

#include "data/item_ids.h"
#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// Tells the player which currency is short and offers the way to top it up.
class PanelMoneyLess final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelMoneyLess";

    void SetType(MoneyType moneyType);

private:
    void Init() override;
    void AddEvent() override;

    void OnSure();

    BindUI* m_ui = nullptr;
    MoneyType m_moneyType = MoneyType::None;
};

}  // namespace proDrav
