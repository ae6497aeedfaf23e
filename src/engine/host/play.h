#pragma once

#include <string>

namespace engine {

class Run;

/// Plays a run in real time, in its window, until the player closes it.
void PlayInWindow(Run& run);

/// Tells the player why the game has to end, in a box of its own that waits for them; nothing where no display can
/// show one.
void ShowFatalMessage(const std::string& message);

}  // namespace engine
