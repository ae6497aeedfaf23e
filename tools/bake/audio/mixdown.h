#pragma once

#include <string>

#include "bake/audio/score.h"

/// Turns a score into finished sound.
namespace bake::audio {

/// Plays every track and brings the mix to the score's loudness. Music comes out exactly one loop long, with whatever
/// rings past its end added to its start; a sound ends when it has died away.
Stereo MixDown(const Score& score);

/// The largest sample; above 1 the sound clips.
float Peak(const Stereo& sound);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Stereo& sound);

}  // namespace bake::audio
