#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

/// Tells `Input` what an event means to the game, if anything. `windowSize` is in the units of mouse positions.
void PostWindowEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace engine
