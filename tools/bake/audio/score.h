#pragma once

#include <optional>
#include <vector>

#include "bake/audio/instrument.h"
#include "bake/audio/notation.h"

/// A sound or a piece of music, read and laid out in seconds, ready to be mixed.
namespace bake::audio {

struct Note {
    Pitch pitch = 0;
    double start = 0;
    double duration = 0;
    double gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double level = 0;   ///< Of its loudest moment against those of the other tracks, in decibels.
    double pan = 0;     ///< -1 is left, 1 is right.
    double reverb = 0;  ///< The share sent to the room.
    double echo = 0;    ///< The share sent to the echo.
};

struct Score {
    std::vector<Track> tracks;
    double loudness = 0;  ///< Of the mix's loudest moment, in decibels below full scale.
    double reverbDecay = 0.8;
    double echoDelay = 0.1;
    std::optional<double> loopLength;  ///< Music only.
};

}  // namespace bake::audio
