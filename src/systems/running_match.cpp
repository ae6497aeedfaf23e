#include "systems/running_match.h"

#include "framework/main_manager.h"

namespace proDrav {

MatchResult ReadRunningMatch() { return {.pattern = Main().GetGamePattern(), .hasPlayer = false}; }

}  // namespace proDrav
