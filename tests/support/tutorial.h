#pragma once

namespace support {

/// Stores, in the run under way, that the player has been through the whole tutorial. `GameTest` and `DriverTest`
/// start that way unless `m_isNewPlayer` is set.
void FinishTutorial();

}  // namespace support
