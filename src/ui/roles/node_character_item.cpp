/*
 * SetRoleId stores the role and draws its head, then leaves the rest to UpdateRole, which can be
 * called again by itself whenever the level or fragments change.
 */
#include "ui/roles/node_character_item.h"

#include "data/data_manager.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/roles/role_display.h"

namespace proDrav {

void NodeCharacterItem::Init() {
    m_ui = BindUI::Creator(GetComponent("NodeFront"), false);
    m_ui->Node("NodeLock", true);
}

void NodeCharacterItem::SetRoleId(int roleId) {
    m_roleID = roleId;
    ShowRoleHead(*m_ui->Raw("RawIcon"), roleId);
    UpdateRole();
}

void NodeCharacterItem::UpdateRole() {
    // Level 0 means not yet unlocked. The two nodes below test it in opposite ways, so exactly one
    // of them is active.
    const int level = Progress().GetRoleAttribute(m_roleID).CurLevel;
    // "NodeUnLock" is the invitation to unlock, and so belongs to the locked role.
    m_ui->Node("NodeUnLock")->SetActive(level == 0);
    m_ui->Node("NodeLock")->SetActive(level != 0);
    m_ui->Txt("TxtLevel")->SetNumber(level);
    ShowRoleFragments(*m_ui, m_roleID);
}

}  // namespace proDrav
