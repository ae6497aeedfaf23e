#pragma once

#include "ui/framework/base_panel_extend.h"
#include "ui/framework/model_stand.h"

namespace proDrav {

/// The player's profile: role, level and the section reached in each mode, as they are when it opens.
class PanelUserInfo final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelUserInfo";

private:
    void Init() override;
    void AddEvent() override;

    void ShowRole(int roleId);
    void ShowLevel();
    void ShowSections();

    BindUI* m_ui = nullptr;
    ModelStand m_stand;
};

}  // namespace proDrav
