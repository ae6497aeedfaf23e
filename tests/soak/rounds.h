#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// What lets scripts/soak run the soak tests for longer, and in several processes.
namespace soak {

/// The numbers of the rounds to play. A round's number seeds it, so a round that fails can be played again alone.
/// They are the first few, unless the variables MORVAT_FIRST_ROUND and MORVAT_ROUNDS ask for others.
std::vector<std::uint32_t> Rounds(int usualCount);

/// Prints a count for scripts/soak to add up.
void PrintFigure(std::string_view name, std::int64_t count);

}  // namespace soak
