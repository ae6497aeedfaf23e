#pragma once

namespace support {

/// Has the player strike down a rival five times in the match under way, which wins a standard match.
void StrikeDownFiveRivals();

}  // namespace support
