#pragma once

#include "ui/framework/base_panel_extend.h"
#include "ui/framework/model_stand.h"

namespace proDrav {

/// Presents a role that has just been unlocked.
class PanelNewRole final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelNewRole";

    /// Also makes it the player's role.
    void SetRoleId(int roleId);

private:
    void Init() override;
    void AddEvent() override;

    BindUI* m_main = nullptr;
    ModelStand m_stand;
};

}  // namespace proDrav
