/*
 * Closes the boot panel after the usual start, then plays one more frame.
 */
#include "support/bare_game_test.h"

#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_start_loading.h"

namespace support {

void BareGameTest::SetUp() {
    GameTest::SetUp();
    proDrav::UI().HidePanel<proDrav::PanelStartLoading>();
    Step();
}

}  // namespace support
