#pragma once

namespace engine {

class Run;

/// Plays a run in real time, in its window, until the player closes it.
void PlayInWindow(Run& run);

}  // namespace engine
