/*
 * Draws from one generator per run, seeded at the first draw, so equal seeds and an equal order of
 * calls give equal numbers.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/run_local.h"
#include "engine/core/settings.h"

namespace engine::Random {
namespace {

struct Stream {
    std::mt19937 generator{Settings().seed};
};

}  // namespace

int Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution(min, max - 1)(RunLocal<Stream>().generator);
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(RunLocal<Stream>().generator);
}

}  // namespace engine::Random
