#pragma once

#include <map>
#include <string>

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// Sets a role's level beside its next one, with the price. The character screen underneath does the upgrade.
class PanelRoleUp final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelRoleUp";

    void SetData(int roleId);

private:
    void Init() override;
    void AddEvent() override;

    void FillColumn(BindUI& column, int level);
    /// The last pip blinks when the row is longer than the one of its name that was drawn before it.
    void FillRow(const ObjectRef& row, const ObjectRef& pip, int cur, int max);
    void OnRoleUp() const;

    BindUI* m_main = nullptr;
    BindUI* m_nodeOld = nullptr;
    BindUI* m_nodeNew = nullptr;
    ObjectRef m_levelItem;
    ObjectRef m_arrItem;
    int m_roleId = 0;
    std::map<std::string, int> m_dicProp;
};

}  // namespace proDrav
