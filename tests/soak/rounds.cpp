/*
 * Reads from the environment which consecutive rounds to play, and prints figures one to a line.
 */
#include "soak/rounds.h"

#include <fmt/core.h>

#include <cstdlib>
#include <numeric>

#include "engine/core/text.h"

namespace soak {
namespace {

int Variable(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? engine::ParseInt(text).value() : fallback;
}

}  // namespace

std::vector<std::uint32_t> Rounds(int usualCount) {
    std::vector<std::uint32_t> rounds(Variable("MORVAT_ROUNDS", usualCount));
    // With a first round of 10 and a count of 3 this gives 10, 11 and 12.
    std::iota(rounds.begin(), rounds.end(), Variable("MORVAT_FIRST_ROUND", 0));
    return rounds;
}

void PrintFigure(std::string_view name, std::int64_t count) { fmt::print("figure {} {}\n", name, count); }

}  // namespace soak
