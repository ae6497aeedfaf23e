#include "ui/framework/base_panel.h"

#include "ui/framework/ui_manager.h"

namespace proDrav {

void BasePanel::CreateMyself(std::string_view path, panelLevel level) {
    if (!m_myGo) m_myGo = UI().CreatePanel(path, level);
    if (!m_myGo) return;

    // A hook may find that there is nothing to show, and close the panel.
    m_isOpen = true;
    OnInit();
    if (m_isOpen) OnShow();
    if (m_isOpen) AddEvent();
}

void BasePanel::DestroyMyself() {
    m_isOpen = false;
    OnDestroy();
    if (m_myGo) m_myGo->Destroy();
}

}  // namespace proDrav
