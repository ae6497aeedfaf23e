/*
 * Ends the match through the main manager when the leave button is pressed.
 */
#include "ui/battle/panel_watch_games.h"

#include "engine/ui/button.h"
#include "framework/main_manager.h"

namespace proDrav {

void PanelWatchGames::AddEvent() {
    GetComponent<Button>("Panel/BtnOut")->onClick.Add([] { Main().GameOver(); });
}

}  // namespace proDrav
