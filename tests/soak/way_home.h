#pragma once

#include <functional>

#include "soak/dice.h"

namespace soak {

/// Taps and waits, as a lost player would, until the lobby's mode buttons can be pressed. False when a quarter of an
/// hour of that leads nowhere. `step` plays one frame.
bool FindWayToLobby(Dice& dice, const std::function<void()>& step);

}  // namespace soak
