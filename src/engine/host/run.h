#pragma once

#include "engine/core/settings.h"

namespace engine {

/// One life of the game, from an empty scene to quitting. All static state ends with it, so only one may exist
/// at a time. Whoever owns it decides when frames happen: the window in real time, the driver and tests by steps.
class Run {
public:
    explicit Run(RunSettings settings);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Plays one game frame, without drawing it.
    void Step();
};

}  // namespace engine
