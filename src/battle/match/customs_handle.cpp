/*
 * Puts the stored level count back to 1.
 */
#include "battle/match/customs_handle.h"

#include "engine/storage/prefs.h"

namespace proDrav {

void CustomsHandle::Reset() { engine::Prefs::SetInt("CurLevel", 1); }

}  // namespace proDrav
