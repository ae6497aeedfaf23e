#pragma once

#include <cstddef>

/// The game's random numbers, seeded by the run's settings. What depends on drawing must not take from this
/// stream, or a screenshot would change the match.
namespace engine::Random {

/// Uniform in [min, max); `min` when that is empty.
int Range(int min, int max);

/// Uniform between `min` and `max`.
float Range(float min, float max);

/// Uniform between 0 and 100.
inline float Percent() { return Range(0.0f, 100.0f); }

/// One element of a container that is not empty.
template <class Container>
auto& Pick(Container& items) {
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
}

}  // namespace engine::Random
