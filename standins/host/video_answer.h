#pragma once

namespace standins {

/// How the host answers rewarded videos. `Card` leaves it to the player; the others answer at once, or never.
enum class VideoAnswer { Card, Success, Fail, Twice, Silent };

}  // namespace standins
