#pragma once

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// The sign-in calendar, one card to a day. Tapping the card that is due signs in, pays and closes the panel.
class PanelSign final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelSign";

private:
    class SignItem;

    void Init() override;
    void AddEvent() override;

    BindUI* m_ui = nullptr;
};

}  // namespace proDrav
