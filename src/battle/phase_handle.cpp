/*
 * Turns each reported game step into a pair of old and new step; `m_curGameStep` already holds the
 * new one when `OnGameStep` runs.
 */
#include "battle/phase_handle.h"

#include "framework/main_manager.h"

namespace proDrav {

void PhaseHandle::Init() { Main().RegisterGameStep(Bind(&PhaseHandle::RecordGameStep)); }

void PhaseHandle::RecordGameStep(GameStep step) { OnGameStep(std::exchange(m_curGameStep, step), step); }

}  // namespace proDrav
