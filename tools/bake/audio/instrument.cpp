/*
 * Synthesises one note by adding up its voices. For each sample of a voice, the sweep, glide and
 * vibrato give a frequency, the oscillator turns it into a value, the filter shapes that, and the
 * envelope, tremolo and gain scale it. Oscillator and filter carry state from sample to sample, so
 * every voice gets fresh ones and its samples must be computed in order.
 */
#include "bake/audio/instrument.h"

#include <algorithm>
#include <random>

namespace bake::audio {
namespace {

// About 18.5 kHz, below half the sample rate: the filter's tangent stays finite and an
// oscillator's step stays under half a turn.
constexpr double kHighestHertz = 0.42 * kSampleRate;
constexpr double kClosingFade = 0.004;

double Interval(double semitones) { return std::exp2(semitones / 12); }

// After `time` a thousandth is left: a sweep from 12 semitones is then 0.012 off.
double Offset(const Sweep& sweep, double time) { return sweep.from == 0 ? 0 : sweep.from * Decayed(time, sweep.time); }

double Swing(const Wobble& wobble, double time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kTwoPi * wobble.rate * time);
}

double Wrap(double phase) { return phase - std::floor(phase); }

/// The correction that rounds off a jump at phase 0, so that its overtones stay under half the sample rate.
double RoundJump(double phase, double step) {
    // Is 1 at the jump and 0 from one step away. With a step of 0.02, phase 0.01 gives 0.5 and so
    // a correction of -0.25, which lifts a saw from -0.98 to -0.73.
    const double nearness = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return (phase < 0.5 ? -1 : 1) * nearness * nearness;
}

/// The same for a corner.
double RoundCorner(double phase, double step) {
    const double nearness = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return nearness * nearness * nearness * step * 4 / 3;
}

class Oscillator {
public:
    // The voice is held by reference and must outlive the oscillator.
    Oscillator(const Voice& voice, unsigned seed) : m_voice(voice), m_noise(seed) {}

    double Next(double hertz, double time) {
        const double step = hertz / kSampleRate;
        const double value = At(Wrap(m_turns + Bend(time)), step);
        m_turns += step;
        return value;
    }

private:
    double Bend(double time) const {
        const Modulator& fm = m_voice.fm;
        if (fm.index == 0) return 0;
        // The index is in radians and phases here are in turns, hence the division. The result
        // shifts only the phase that is read; `m_turns` itself moves on undisturbed.
        return fm.index / kTwoPi * Decayed(time, fm.decay) * std::sin(kTwoPi * fm.ratio * m_turns);
    }

    double At(double phase, double step) {
        const double opposite = Wrap(phase + 0.5);
        switch (m_voice.wave) {
            case Wave::Sine: return std::sin(kTwoPi * phase);
            case Wave::Triangle:
                return 1 - 4 * std::abs(phase - 0.5) + RoundCorner(phase, step) - RoundCorner(opposite, step);
            case Wave::Saw: return 2 * phase - 1 - RoundJump(phase, step);
            case Wave::Square: return (phase < 0.5 ? 1 : -1) + RoundJump(phase, step) - RoundJump(opposite, step);
            case Wave::Noise: return 2.0 * static_cast<double>(m_noise()) / std::mt19937::max() - 1;
        }
        return 0;
    }

    const Voice& m_voice;
    std::mt19937 m_noise;
    double m_turns = 0;
};

/// Two poles in state-variable form, which stays stable while the cutoff moves.
class FilterState {
public:
    double Next(const Filter& filter, double input, double hertz, double time) {
        const double cutoff = filter.cutoff.value_or(hertz) * Interval(Offset(filter.sweep, time));
        const double slope = std::tan(std::numbers::pi * std::min(cutoff, kHighestHertz) / kSampleRate);
        const double damping = 1 / filter.resonance;
        // Solves both integrators for this sample at once, rather than using a band value one
        // sample old. `m_band` and `m_low` then hold what the next sample starts from.
        const double high = (input - (damping + slope) * m_band - m_low) / (1 + slope * (slope + damping));
        const double band = slope * high + m_band;
        const double low = slope * band + m_low;
        m_band = band + slope * high;
        m_low = low + slope * band;
        switch (filter.type) {
            case FilterType::LowPass: return low;
            case FilterType::BandPass: return band;
            case FilterType::HighPass: return high;
        }
        return 0;
    }

private:
    double m_band = 0;
    double m_low = 0;
};

double Length(const Envelope& envelope, double duration) {
    const double rungOut = envelope.attack + envelope.decay;
    if (!envelope.release) return rungOut;
    const double released = duration + *envelope.release;
    // With no sustain, nothing is left to release once the decay is over: with an attack of 0.002,
    // a decay of 1 and a release of 0.1, a half-second note ends at 0.6 but a two-second one at
    // 1.002.
    return envelope.sustain > 0 ? released : std::min(released, rungOut);
}

double Level(const Envelope& envelope, double time, double duration) {
    const double struck = Decayed(std::max(0.0, time - envelope.attack), envelope.decay);
    const double held = Fade(time / envelope.attack) * std::lerp(envelope.sustain, 1.0, struck);
    if (!envelope.release || time <= duration) return held;
    return held * (1 - Fade((time - duration) / *envelope.release));
}

void AddVoice(Samples& note, const Voice& voice, double noteHertz, double duration, unsigned seed) {
    const double length = Length(voice.envelope, duration);
    const std::size_t count = SampleCount(length);
    note.resize(std::max(note.size(), count));

    const double pitch = voice.hertz.value_or(noteHertz * voice.ratio);
    Oscillator oscillator(voice, seed);
    FilterState filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double bent = Interval(Offset(voice.sweep, time) + voice.glide * time + Swing(voice.vibrato, time));
        const double hertz = std::min(pitch * bent, kHighestHertz);
        double value = oscillator.Next(hertz, time);
        if (voice.filter) value = filter.Next(*voice.filter, value, hertz, time);
        value *= Level(voice.envelope, time, duration) * (1 + Swing(voice.tremolo, time));
        // The decay only approaches zero, so the last 4 ms are faded to end without a click.
        note[i] += static_cast<float>(value * voice.gain * Fade((length - time) / kClosingFade));
    }
}

}  // namespace

Samples PlayNote(const Instrument& instrument, double hertz, double duration) {
    Samples note;
    auto seed = static_cast<unsigned>(hertz);  // Fixed, so that a source always bakes to the same bytes.
    // A seed of its own keeps two noise voices from playing the same samples.
    for (const Voice& voice : instrument) AddVoice(note, voice, hertz, duration, ++seed);
    return note;
}

}  // namespace bake::audio
