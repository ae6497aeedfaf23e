#pragma once

#include "ui/framework/base_panel.h"
#include "ui/framework/button_bindings.h"

namespace proDrav {

/// One step of the tutorial. It covers the screen from its first frame and lets the player press one thing only, which
/// does the job of the button under it. Every step gets a new overlay, and its last press closes it.
class PanelGuidance final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelGuidance";

    /// The first page appears a moment later, when the screen that asked for it has finished opening.
    void ShowGuidance(GuidanceStep step);

    void RemoveAtAll() override { m_buttons.Clear(); }

private:
    void OpenStep();

    /// Shows the page, with its block, and no other. What the page before it had bound is let go.
    void ShowPage(std::string_view path);
    /// `path` starts at the page on show; an empty one is the page itself.
    void OnPress(std::string_view path, Callback<> action);

    void OpenLobbyStep(char letter, std::string_view button, void (*action)());
    void OpenBattleStep();
    void AwaitBattlePage(int number);
    void OpenDrawStep();
    void OpenRoleStep();

    GuidanceStep m_CurStep = GuidanceStep::GuidancePanelMain1;
    ObjectRef m_page;
    ButtonBindings m_buttons;
};

}  // namespace proDrav
