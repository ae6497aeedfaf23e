/*
 * Marks the four guidance panels as passed by writing their stored values directly, without
 * playing through them.
 */
#include "support/tutorial.h"

#include "engine/storage/prefs.h"

namespace support {

void FinishTutorial() {
    engine::Prefs::SetInt("GuidancePanelMain", 4);
    engine::Prefs::SetInt("GuidancePanelGame", 1);
    engine::Prefs::SetInt("GuidancePanelEgg", 2);
    engine::Prefs::SetInt("GuidancePanelCharacter", 1);
}

}  // namespace support
