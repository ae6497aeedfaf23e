#pragma once

#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

/// Tells `Input` what an event means to the game, if anything. `windowSize` is in the units of mouse positions.
void PostWindowEvent(const SDL_Event& event, Vec2 windowSize);

/// A key's name as `Input` spells it, "Space" for "space". Empty when no key has that name.
std::string KeyNamed(const std::string& name);

}  // namespace engine
