#pragma once

#include "framework/base_handle.h"
#include "framework/game_enums.h"

namespace proDrav {

/// The tutorial's progress: how many steps of each screen's track are done. `MainManager` owns it.
class GuidanceHandle final : public BaseHandle {
public:
    /// Has the track's next step shown; false when none is due.
    bool CheckGuidance(NewGuidance panel);
    /// Counts one more step of the track as done, unless no track has been checked yet.
    void FinishGuidance(NewGuidance panel);

    /// Shows a step. The interface sets it, and without it no step falls due.
    Callback<GuidanceStep> showStep;

private:
    NewGuidance m_curGuidance = NewGuidance::Not;
};

}  // namespace proDrav
