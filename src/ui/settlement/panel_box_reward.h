#pragma once

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// What was in the treasure box. Opening it grants the first item; a rewarded video adds the other two.
class PanelBoxReward final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelBoxReward";

private:
    class RewardItem;

    void Init() override;
    void AddEvent() override;

    BindUI* m_ui = nullptr;
};

}  // namespace proDrav
