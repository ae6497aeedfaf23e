/*
 * Checks the audio bake from written score to sound: notes and their timing, the seam of a loop,
 * the edges of a single note, and the messages for faulty sources. The first tests call the reader
 * and the mixer directly, while the last runs the whole step in a temporary project.
 */
#include <gmock/gmock.h>

#include "bake/audio/bake_audio.h"
#include "bake/audio/mixdown.h"
#include "bake/audio/score_reader.h"
#include "bake/workshop.h"
#include "support/temp_dir.h"

namespace bake::audio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kInstruments = "bell: [{wave: sine, decay: 3}]\n";
const std::string kTwoBars = "tempo: 120\nloudness: -20\nchords: {C: C3+E3, F: F3+A3}\nharmony: C | F\ntracks:\n";

Score Read(const std::string& text) {
    return ReadScore(SourceNode::Parse(text, "score"), ReadInstruments(SourceNode::Parse(kInstruments, "shared")));
}

// Compares pitch, start and duration, and leaves the fourth field open.
auto IsNote(Pitch pitch, double start, double duration) {
    return testing::FieldsAre(pitch, testing::DoubleNear(start, 1e-6), testing::DoubleNear(duration, 1e-6), testing::_);
}

TEST(AudioBake, AShortPatternRepeatsAndFollowsTheHarmony) {
    // Eight steps share a bar, 0.25 seconds each. The '2' on the fourth step would start at 0.75,
    // but swing delays it by 0.2 of a step to 0.8, and it still ends at 1. In the second bar 1 and
    // 2 become F3 and A3, while the written Bb4 stays 70.
    const Score score = Read("swing: 0.2\n" + kTwoBars + "- {instrument: bell, notes: 1 - . 2 . . Bb4! -}");
    EXPECT_THAT(score.tracks.at(0).notes, ElementsAre(IsNote(48, 0, 0.5), IsNote(52, 0.8, 0.2), IsNote(70, 1.5, 0.5),
                                                      IsNote(53, 2, 0.5), IsNote(57, 2.8, 0.2), IsNote(70, 3.5, 0.5)));
}

TEST(AudioBake, ANoteThatRingsPastTheEndOfALoopGoesOnAtItsStart) {
    // C4 takes the last eighth of the second bar and starts at 3.75 seconds, so most of its
    // ringing has to wrap round.
    const Stereo loop = MixDown(Read(kTwoBars + "- {instrument: bell, notes: . | . . . . . . . C4}"));
    ASSERT_EQ(loop.Length(), 4U * kSampleRate);

    // Across the seam it is still one sine, of the written pitch.
    const double turn = 2 * std::cos(kTwoPi * 261.626 / kSampleRate);
    // Silence would also satisfy the next check, so rule it out first.
    EXPECT_GT(std::abs(loop.left[0]), 0.01);
    // Successive samples of a sine obey next = 2 cos(step) * current - previous, so the first
    // sample must follow from the last two.
    EXPECT_NEAR(loop.left[0], turn * loop.left.back() - loop.left[loop.Length() - 2], 1e-5);
}

TEST(AudioBake, ANoteBeginsAndEndsInSilenceEvenWhenCutShort) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Noise}) {
        // At 0.05 seconds the note is cut halfway through its attack, before it has reached full
        // level.
        const Samples note =
            PlayNote({{.wave = wave, .envelope = {.attack = 0.1, .sustain = 1, .release = 0.01}}}, 440, 0.05);
        EXPECT_NEAR(note.front(), 0, 1e-3);
        EXPECT_NEAR(note.back(), 0, 1e-3);
        EXPECT_GT(std::ranges::max(note), 0.3);
    }
}

TEST(AudioBake, MistakesNameTheirFileAndLine) {
    const std::string sound = "loudness: -20\ntracks:\n";
    const std::pair<std::string, std::string> cases[] = {
        {sound + "- {instrument: bell, notes: C4, volume: 1}", "3: error: unknown field 'volume'"},
        {sound + "- {instrument: gong, notes: C4}", "3: error: unknown instrument 'gong'"},
        {sound + "- {instrument: bell, notes: C4, pan: 2}", "3: error: 2 lies outside -1 to 1"},
        {sound + "- instrument: bell\n  notes:\n  - C4\n  - H4", "6: error: 'H4' is not a note"},
        {sound + "- {instrument: bell, notes: . - C4}", "3: error: '-' follows no note"},
        {kTwoBars + "- {instrument: bell, notes: C4 | 1 1 1 1 1 1 1}", "6: error: bar 2 cannot be divided in 7"},
        {kTwoBars + "- {instrument: bell, notes: 1 | 2 | 1}", "6: error: the notes end after 3 bars, not 2"},
        {kTwoBars + "- {instrument: bell, notes: 3}", "6: error: the harmony has no tone '3'"},
        {"tracks: [{instrument: bell, notes: C4}]\nloudness: 0", "2: error: at this loudness the sound clips"},
    };
    for (const auto& [text, message] : cases) {
        const support::TempDir project;
        project.Write("content/audio/_instruments.yaml", kInstruments);
        project.Write("content/audio/Bad.yaml", text);
        Workshop workshop(project.Path(), project.Path() + "/out");
        workshop.RunStep("audio", BakeAudio);
        // ElementsAre with one matcher also demands that a mistake is reported only once.
        EXPECT_THAT(workshop.Errors(), ElementsAre(HasSubstr("Bad.yaml:" + message)));
    }
}

}  // namespace
}  // namespace bake::audio
