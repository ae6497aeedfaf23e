/*
 * Shows one role by name and as a posed model, sends its id to two of the character panel's
 * actions, and stores it as the current character.
 */
#include "ui/roles/panel_new_role.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/roles/panel_character.h"
#include "ui/roles/role_display.h"

namespace proDrav {
namespace {

constexpr float kModelScale = 500;

}  // namespace

void PanelNewRole::Init() {
    m_main = &GetBUI(GetComponent("window"), false);
    m_stand.Init(GetComponent("window/CharacterGroup"), kModelScale);
}

void PanelNewRole::AddEvent() { AddJustCloseUI<PanelNewRole>(m_main->Btn("BtnClose")); }

void PanelNewRole::SetRoleId(int roleId) {
    m_main->Txt("TxtName")->SetText(CurrentRoleData(roleId).Name);
    InvokeAction(PanelCharacter::kName, "__GetProperty", roleId);
    InvokeAction(PanelCharacter::kName, "__UpdateRoleClickUI", roleId);
    // Progress and the stand work with the role's index, the text and the two actions above with
    // its id.
    Progress().SetCharacterIndex(RoleIndexOf(roleId));
    m_stand.Show(RoleIndexOf(roleId));
    m_stand.Play("Win");
}

}  // namespace proDrav
