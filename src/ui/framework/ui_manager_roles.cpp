/*
 * Tells an open PanelCharacter about an unlock through its OnRoleUnLock.
 */
#include "ui/framework/ui_manager.h"
#include "ui/roles/panel_character.h"

namespace proDrav {

void UIManager::PanelCharacterUnLock() const { Relay(&PanelCharacter::OnRoleUnLock); }

}  // namespace proDrav
