#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

/// The sample buffers and units that every stage of the synthesiser shares.
namespace bake::audio {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

/// One channel; full scale is -1 to 1.
using Samples = std::vector<float>;

struct Stereo {
    explicit Stereo(std::size_t length = 0) : left(length), right(length) {}

    std::size_t Length() const { return left.size(); }

    Samples left;
    Samples right;
};

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline double ToGain(double decibels) { return std::pow(10.0, decibels / 20); }
inline double ToDecibels(double gain) { return 20 * std::log10(gain); }

/// What is left after `elapsed` of something that loses 60 dB in `decay`.
inline double Decayed(double elapsed, double decay) { return std::exp(-3 * std::numbers::ln10 * elapsed / decay); }

/// Rises from 0 to 1 as `progress` does, without a corner at either end, which would be heard as a click.
inline double Fade(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

}  // namespace bake::audio
