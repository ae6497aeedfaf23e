#pragma once

#include "bake/audio/samples.h"

/// The effects that tracks are sent to. Each adds only its own sound to the mix, as far as the mix is long.
namespace bake::audio {

/// A soft room that falls silent in `decay` seconds.
void AddReverb(Stereo& mix, const Samples& send, double decay);

/// Repeats every `delay` seconds, left and right by turns, each duller and quieter than the last.
void AddEcho(Stereo& mix, const Samples& send, double delay);

/// How long those repeats stay audible.
double EchoTail(double delay);

}  // namespace bake::audio
