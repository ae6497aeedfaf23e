#pragma once

#include <cstdint>
#include <random>

namespace support {

/// Plays the player's character the way a toddler would: runs about, lays bombs and fires skills, all by chance. It
/// has its own random numbers, so it takes nothing from the game's.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : m_random(seed) {}

    /// Call once before each frame.
    void Play();

private:
    bool OnceIn(unsigned frames) { return m_random() % frames == 0; }

    std::mt19937 m_random;
};

}  // namespace support
