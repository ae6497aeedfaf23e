/*
 * Formats seconds for a count-down; minutes run on past an hour, so 3600 gives "60:00".
 */
#include "data/const.h"

#include <fmt/core.h>

namespace proDrav {

std::string Const::StringForTime(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace proDrav
