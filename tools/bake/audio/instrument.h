#pragma once

#include <optional>
#include <vector>

#include "bake/audio/samples.h"

/// An instrument is a stack of voices that sound together; each voice is an oscillator, a filter and an envelope.
/// Times are in seconds, rates in hertz and intervals in semitones.
namespace bake::audio {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterType { LowPass, BandPass, HighPass };

/// Starts `from` an interval away and settles on the true value within `time`.
struct Sweep {
    double from = 0;
    double time = 1;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// A sine at `ratio` times the voice's pitch that bends its phase by `index` radians, dying away over `decay`.
struct Modulator {
    double ratio = 1;
    double index = 0;
    double decay = 1;
};

struct Filter {
    FilterType type = FilterType::LowPass;
    std::optional<double> cutoff;  ///< Follows the voice's pitch when absent.
    double resonance = 0.7;
    Sweep sweep;
};

struct Envelope {
    double attack = 0.002;
    double decay = 1;
    double sustain = 0;
    std::optional<double> release;  ///< When absent the voice rings out, however short its note.
};

struct Voice {
    Wave wave = Wave::Sine;
    double gain = 1;
    double ratio = 1;             ///< Of the note's frequency.
    std::optional<double> hertz;  ///< A pitch of its own, whatever the note.
    double glide = 0;             ///< Semitones a second, for as long as the voice sounds.
    Sweep sweep;
    Wobble vibrato;
    Wobble tremolo;
    Modulator fm;
    std::optional<Filter> filter;
    Envelope envelope;
};

using Instrument = std::vector<Voice>;

/// One note held for `duration`, with its tail. It begins and ends in silence.
Samples PlayNote(const Instrument& instrument, double hertz, double duration);

}  // namespace bake::audio
