/*
 * Compares a role's current level with the next in two columns and passes the purchase on to the
 * character panel. SetData fills the old column, then the new one, through FillColumn and FillRow;
 * they share m_dicProp, which lets a row of the new column notice that it has grown. OnRoleUp
 * refreshes the character panel and closes this one only when the upgrade reports success.
 */
#include "ui/roles/panel_role_up.h"

#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/framework/pip_row.h"
#include "ui/popups/panel_toast.h"
#include "ui/roles/panel_character.h"
#include "ui/roles/role_display.h"

namespace proDrav {

void PanelRoleUp::Init() {
    m_main = &GetBUI(GetComponent("window"), false);
    m_nodeOld = &GetBUI(m_main->Node("Node1"));
    m_nodeNew = &GetBUI(m_main->Node("Node2"));
    m_levelItem = m_main->Node("NodeItemLevel");
    m_arrItem = m_main->Node("NodeItemAttr");
}

void PanelRoleUp::AddEvent() {
    AddJustCloseUI<PanelRoleUp>(m_main->Btn("BtnClose"));
    AddBtnClick(m_main->Btn("BtnRoleUp"), Bind(&PanelRoleUp::OnRoleUp));
}

void PanelRoleUp::SetData(int roleId) {
    m_roleId = roleId;
    const int level = Progress().GetRoleAttribute(roleId).CurLevel;
    FillColumn(*m_nodeOld, level);
    // At MaxLevel both columns show the same level, so no row past the last is asked for.
    FillColumn(*m_nodeNew, std::min(level + 1, PlayDataManager::MaxLevel));
    ShowRoleFragments(*m_main, roleId);
    m_main->Txt("TxtUpMoney")->SetNumber(CurrentRoleData(roleId).Gold);
}

void PanelRoleUp::FillColumn(BindUI& column, int level) {
    const CharacterProperty& role = Data().GameData().GetRoleData(m_roleId, level);
    column.Txt("TxtName")->SetText(role.Name);
    ShowRoleHead(*column.Raw("RawIcon"), m_roleId);
    FillRow(column.Node("NodeLevel"), m_levelItem, level, PlayDataManager::MaxLevel);
    FillRow(column.Node("NodeBombNum"), m_arrItem, role.OriginBomb, role.MaxBomb);
    FillRow(column.Node("NodeMoveSpeed"), m_arrItem, role.OriginSpeed, role.MaxSpeed);
    FillRow(column.Node("NodeBombRange"), m_arrItem, role.OriginForce, role.MaxForce);
}

void PanelRoleUp::FillRow(const ObjectRef& row, const ObjectRef& pip, int cur, int max) {
    // A name not met before yields 0, which rules out a blink in the first column. If the old row
    // had a maximum of 6 and the new one has 7, the new row's last pip blinks. The level row keeps
    // one maximum and so stays still.
    const int previous = std::exchange(m_dicProp[row->Name()], max);
    const ObjectRef last = FillPipRow(row, pip, cur, max);
    if (previous != 0 && previous < max) last->Find<engine::Animation>("ImgOff")->Play("Blink");
}

void PanelRoleUp::OnRoleUp() const {
    // A result of 0 leaves the panel open, with no refresh and no toast.
    if (InvokeAction(PanelCharacter::kName, "__RoleUp", m_roleId) == 0) return;
    InvokeAction(PanelCharacter::kName, "__GetProperty", m_roleId);
    InvokeAction(PanelCharacter::kName, "__UpdateRoleClickUI", m_roleId);
    PanelToast::Show("升级成功");
    CloseSelf<PanelRoleUp>();
}

}  // namespace proDrav
