#pragma once

#include "framework/base_handle.h"
#include "framework/game_enums.h"

namespace proDrav {

/// The base of the handlers that act when the match goes from one particular phase to another.
class PhaseHandle : public BaseHandle {
public:
    /// Handlers hear each phase in the order of their `Init`.
    void Init();

protected:
    virtual void OnGameStep(GameStep from, GameStep to) = 0;

    GameStep m_curGameStep = GameStep::Ready;

private:
    void RecordGameStep(GameStep step);
};

}  // namespace proDrav
