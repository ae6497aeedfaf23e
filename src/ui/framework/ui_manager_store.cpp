/*
 * Forwards a single draw to an open PanelEgg through OnOneLuck.
 */
#include "ui/framework/ui_manager.h"
#include "ui/store/panel_egg.h"

namespace proDrav {

void UIManager::PanelEggOnOneLuck() const { Relay(&PanelEgg::OnOneLuck); }

}  // namespace proDrav
