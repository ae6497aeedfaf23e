/*
 * Opens the closing banner and books a call that hides it through the UI manager after three
 * seconds.
 */
#include "ui/battle/panel_game_over.h"

#include "framework/tools_manager.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

constexpr float kShownSeconds = 3;

}  // namespace

void PanelGameOver::OnInit() {
    Tools().DelayCall(kShownSeconds, Bind([] { UI().HidePanel<PanelGameOver>(); }));
}

}  // namespace proDrav
