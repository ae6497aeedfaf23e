#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace soak {

/// Random numbers that take nothing from the game's, and are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_bits(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(m_bits() % limit); }
    bool OnceIn(std::size_t times) { return Below(times) == 0; }
    /// From 0 to 1.
    float Share() { return static_cast<float>(m_bits()) / static_cast<float>(std::mt19937::max()); }
    const auto& OneOf(const auto& list) { return list[Below(std::size(list))]; }

private:
    std::mt19937 m_bits;
};

}  // namespace soak
