#pragma once

#include <memory>

namespace engine {

/// While one lives, what is saved to the stored preferences and the record files gathers into one unit, which
/// reaches the disk whole or not at all when the outermost one ends. A step of the player is one frame, so the run
/// holds one around each frame; code that saves outside a frame saves each change on its own. Main thread only.
class SaveUnit {
public:
    SaveUnit();
    ~SaveUnit();
    SaveUnit(const SaveUnit&) = delete;
    SaveUnit& operator=(const SaveUnit&) = delete;

    static bool IsOpen();

private:
    /// The count of open units of the run it was opened in. One that outlives its run counts down that run's,
    /// which is gone with its store, and leaves the next run's alone.
    std::shared_ptr<int> m_openUnits;
};

}  // namespace engine
