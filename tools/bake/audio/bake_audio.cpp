/*
 * Hands the workshop a closure for each score, with the shared pieces among its inputs. The
 * closure reads the instruments, then the score, mixes it, refuses a mix that clips and encodes
 * the rest.
 */
#include "bake/audio/bake_audio.h"

#include <fmt/core.h>

#include "bake/audio/mixdown.h"
#include "bake/audio/score_reader.h"
#include "bake/workshop.h"

namespace bake {
namespace {

std::string Synthesise(const Path& source, const std::vector<Path>& pieces) {
    audio::Instruments shared;
    // `merge` keeps an entry that is already there, so of two pieces with the same instrument name
    // the earlier wins.
    for (const Path& piece : pieces) shared.merge(audio::ReadInstruments(SourceNode::Load(piece)));

    const SourceNode root = SourceNode::Load(source);
    const audio::Stereo sound = audio::MixDown(audio::ReadScore(root, shared));
    if (const float peak = audio::Peak(sound); peak > 1) {
        root["loudness"].Fail(fmt::format("at this loudness the sound clips by {:.1f} dB", audio::ToDecibels(peak)));
    }
    return audio::EncodeWav(sound);
}

}  // namespace

void BakeAudio(Workshop& workshop) {
    const std::vector<Path> pieces = workshop.Pieces("audio", ".yaml");
    for (const Path& source : workshop.Sources("audio", ".yaml")) {
        std::vector<Path> inputs = pieces;
        inputs.push_back(source);
        workshop.Make("resources/" + workshop.ResourcePath(source) + ".wav", inputs,
                      [source, pieces] { return Synthesise(source, pieces); });
    }
}

}  // namespace bake
