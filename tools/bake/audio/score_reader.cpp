/*
 * Turns a parsed source into a `Score`, checking numbers and names on the way. A source with a
 * tempo is music: `Form` first reads its chords and harmony, and then tells the tracks the chord
 * and the time in seconds at any bar. Without a tempo, tracks count in fixed steps from a start
 * time. `ReadPattern` serves harmony and tracks alike, and mistakes are reported at the node they
 * stand in.
 */
#include "bake/audio/score_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace bake::audio {
namespace {

struct Range {
    float least;
    float most;
};

// Leaves out zero, since attacks, decays and releases end up as divisors in the synthesiser.
constexpr Range kSeconds{0.001f, 30};
constexpr Range kOffset{0, 30};
constexpr Range kHertz{1, 18000};
constexpr Range kSemitones{-240, 240};
constexpr Range kFactor{0.01f, 32};
constexpr Range kShare{0, 1};
constexpr Range kPan{-1, 1};
constexpr Range kDecibels{-60, 0};
constexpr Range kTempo{30, 300};
constexpr Range kSwing{0, 0.5f};

constexpr int kBeatsPerBar = 4;
constexpr double kDefaultStep = 0.1;
/// In bars. Keeps a note that starts with a chord from falling, by rounding, under the chord before.
constexpr double kNudge = 1e-6;

double Within(const SourceNode& node, Range range) {
    const float value = node.Number();
    if (value < range.least || value > range.most) {
        node.Fail(fmt::format("{} lies outside {} to {}", value, range.least, range.most));
    }
    return value;
}

/// Leaves `target` at its default when the field is missing.
template <class Target>
void Read(const SourceNode& parent, const char* key, Range range, Target& target) {
    if (const SourceNode node = parent[key]) target = Within(node, range);
}

// The result refers into `choices`, which may be a temporary, so callers must copy it within the
// same statement.
template <class Value>
const Value& Choose(const SourceNode& node, const char* what, const std::map<std::string, Value>& choices) {
    const auto found = choices.find(node.Text());
    if (found == choices.end()) node.Fail(fmt::format("unknown {} '{}'", what, node.Text()));
    return found->second;
}

/// Gives a mistake in the notation the line of the text that it stands in.
template <class Action>
auto AtLineOf(const SourceNode& node, Action action) {
    try {
        return action();
    } catch (const std::invalid_argument& error) {
        node.Fail(error.what());
    }
}

Sweep ReadSweep(const SourceNode& node) {
    Sweep sweep;
    if (!node) return sweep;
    node.AllowOnly({"from", "time"});
    Read(node, "from", kSemitones, sweep.from);
    Read(node, "time", kSeconds, sweep.time);
    return sweep;
}

Wobble ReadWobble(const SourceNode& node) {
    Wobble wobble;
    if (!node) return wobble;
    node.AllowOnly({"rate", "depth"});
    Read(node, "rate", kHertz, wobble.rate);
    // In semitones for vibrato but a share of the level for tremolo: 0.5 there swings the gain
    // between 0.5 and 1.5. Left out, it stays 0 and the wobble is off, whatever the rate.
    Read(node, "depth", kFactor, wobble.depth);
    return wobble;
}

Modulator ReadModulator(const SourceNode& node) {
    Modulator modulator;
    if (!node) return modulator;
    node.AllowOnly({"ratio", "index", "decay"});
    Read(node, "ratio", kFactor, modulator.ratio);
    Read(node, "index", kFactor, modulator.index);
    Read(node, "decay", kSeconds, modulator.decay);
    return modulator;
}

std::optional<Filter> ReadFilter(const SourceNode& node) {
    if (!node) return std::nullopt;
    node.AllowOnly({"type", "cutoff", "resonance", "sweep"});
    Filter filter;
    filter.type = Choose<FilterType>(
        node["type"], "filter type",
        {{"lowpass", FilterType::LowPass}, {"bandpass", FilterType::BandPass}, {"highpass", FilterType::HighPass}});
    Read(node, "cutoff", kHertz, filter.cutoff);
    Read(node, "resonance", kFactor, filter.resonance);
    filter.sweep = ReadSweep(node["sweep"]);
    return filter;
}

Envelope ReadEnvelope(const SourceNode& node) {
    Envelope envelope;
    Read(node, "attack", kSeconds, envelope.attack);
    Read(node, "decay", kSeconds, envelope.decay);
    Read(node, "sustain", kShare, envelope.sustain);
    Read(node, "release", kSeconds, envelope.release);
    // Without a release, `Length` stops the voice after its attack and decay, which would cut a
    // sustained level short.
    if (envelope.sustain > 0 && !envelope.release) node.Fail("a voice that sustains needs a release");
    return envelope;
}

Voice ReadVoice(const SourceNode& node) {
    node.AllowOnly({"wave", "gain", "ratio", "hertz", "glide", "sweep", "vibrato", "tremolo", "fm", "filter", "attack",
                    "decay", "sustain", "release"});
    Voice voice;
    voice.wave = Choose<Wave>(node["wave"], "wave",
                              {{"sine", Wave::Sine},
                               {"triangle", Wave::Triangle},
                               {"saw", Wave::Saw},
                               {"square", Wave::Square},
                               {"noise", Wave::Noise}});
    Read(node, "gain", kFactor, voice.gain);
    Read(node, "ratio", kFactor, voice.ratio);
    Read(node, "hertz", kHertz, voice.hertz);
    Read(node, "glide", kSemitones, voice.glide);
    voice.sweep = ReadSweep(node["sweep"]);
    voice.vibrato = ReadWobble(node["vibrato"]);
    voice.tremolo = ReadWobble(node["tremolo"]);
    voice.fm = ReadModulator(node["fm"]);
    voice.filter = ReadFilter(node["filter"]);
    voice.envelope = ReadEnvelope(node);
    return voice;
}

/// Calls `use` for each stroke of a pattern, which is one line of text or a list of them. Returns its length.
template <class Use>
int ReadPattern(const SourceNode& node, bool inBars, Use use) {
    const std::vector<SourceNode> lines = node.IsList() ? node.Items() : std::vector{node};
    Pattern pattern;
    // Runs parallel to the strokes. A line that only holds or rests adds no entry, since a hold
    // lengthens a stroke of an earlier line.
    std::vector<SourceNode> lineOfStroke;
    for (const SourceNode& line : lines) {
        AtLineOf(line, [&] { inBars ? pattern.AddBars(line.Text()) : pattern.AddSteps(line.Text()); });
        while (lineOfStroke.size() < pattern.Strokes().size()) lineOfStroke.push_back(line);
    }
    // Also ensures a length of at least 1, without which the loop in `InBars` would never end.
    if (lineOfStroke.empty()) node.Fail("the pattern has no notes");
    // Waits until all lines are in, since a later line may still lengthen a stroke. `use` may
    // throw too, for instance on a word that is no note, and is then reported at the stroke's own
    // line.
    for (std::size_t i = 0; i < lineOfStroke.size(); ++i) AtLineOf(lineOfStroke[i], [&] { use(pattern.Strokes()[i]); });
    return pattern.Length();
}

/// What music has and a sound has not: bars, a pulse and chords.
class Form {
public:
    explicit Form(const SourceNode& score) {
        Read(score, "swing", kSwing, m_swing);
        m_beatSeconds = 60 / Within(score["tempo"], kTempo);

        std::map<std::string, Chord> chords;
        for (const auto& entry : score["chords"].Fields()) {
            // No harmony is passed, so a chord must be spelled with note names; digits fail.
            chords[entry.first.Text()] = AtLineOf(entry.second, [&] { return ReadPitches(entry.second.Text()); });
        }
        m_bars = ReadPattern(score["harmony"], true, [&](const Stroke& stroke) {
            if (!chords.contains(stroke.word)) throw std::invalid_argument("unknown chord '" + stroke.word + "'");
            // Only starts are kept, so a chord stays in force through a rest until the next one
            // begins.
            m_changes[stroke.start] = chords[stroke.word];
        });
    }

    int Bars() const { return m_bars; }

    Chord ChordAt(double bar) const {
        // Finds the first later change and steps back one. With changes at bars 0 and 2, bar 1.5
        // gets the chord from 0. Before the first change there is no chord, and digits fail.
        const auto next = m_changes.upper_bound(bar + kNudge);
        return next == m_changes.begin() ? Chord{} : std::prev(next)->second;
    }

    /// Swing delays the middle of every beat and leaves the beats themselves in place.
    double SecondsAt(double bar) const {
        const double beat = bar * kBeatsPerBar;
        // Adds swing times the distance to the nearest beat. With a swing of 0.2, beat 0.5 moves
        // to 0.6 and beat 0.25 to 0.3. `kSwing` ends at 0.5, so a later position remains later in
        // time.
        return (beat + m_swing * std::abs(beat - std::round(beat))) * m_beatSeconds;
    }

private:
    std::map<double, Chord> m_changes;
    double m_beatSeconds = 0;
    double m_swing = 0;
    int m_bars = 0;
};

// Reads what both kinds of track share on construction; then either `InSteps` or `InBars` adds the
// notes. Both append to the same `m_track`, so a reader is good for a single call.
class TrackReader {
public:
    TrackReader(const SourceNode& node, const Instruments& instruments) : m_node(node) {
        m_track.instrument = Choose(node["instrument"], "instrument", instruments);
        Read(node, "level", kDecibels, m_track.level);
        Read(node, "pan", kPan, m_track.pan);
        Read(node, "reverb", kShare, m_track.reverb);
        Read(node, "echo", kShare, m_track.echo);
        Read(node, "strum", kOffset, m_strum);
    }

    Track InSteps() {
        m_node.AllowOnly({"instrument", "notes", "level", "pan", "reverb", "echo", "strum", "start", "step"});
        double start = 0;
        double step = kDefaultStep;
        Read(m_node, "start", kOffset, start);
        Read(m_node, "step", kSeconds, step);
        ReadPattern(m_node["notes"], false, [&](const Stroke& stroke) {
            Play(ReadPitches(stroke.word), start + stroke.start * step, stroke.length * step, stroke.gain);
        });
        return m_track;
    }

    /// A pattern shorter than the piece repeats to fill it.
    Track InBars(const Form& form) {
        m_node.AllowOnly({"instrument", "notes", "level", "pan", "reverb", "echo", "strum"});
        const SourceNode notes = m_node["notes"];
        int bar = 0;
        while (bar < form.Bars()) {
            // The pattern is read afresh for each repetition, as its digits may meet other chords.
            // `bar` moves on only after `ReadPattern` returns, so each stroke sees where its
            // repetition starts. A pattern of 3 bars in a piece of 4 overshoots to 6 and fails
            // below.
            bar += ReadPattern(notes, true, [&](const Stroke& stroke) {
                const double at = bar + stroke.start;
                const double start = form.SecondsAt(at);
                // Converted on its own because swing stretches time unevenly: at 0.2, the first
                // half of a beat lasts 0.6 of it and the second 0.4.
                const double end = form.SecondsAt(at + stroke.length);
                Play(ReadPitches(stroke.word, form.ChordAt(at)), start, end - start, stroke.gain);
            });
        }
        if (bar != form.Bars()) notes.Fail(fmt::format("the notes end after {} bars, not {}", bar, form.Bars()));
        return m_track;
    }

private:
    void Play(const Chord& pitches, double start, double duration, double gain) {
        for (const Pitch pitch : pitches) {
            m_track.notes.push_back({pitch, start, duration, gain});
            // Later pitches start later but keep the full duration, so they also end later.
            start += m_strum;
        }
    }

    SourceNode m_node;
    Track m_track;
    double m_strum = 0;
};

}  // namespace

Instruments ReadInstruments(const SourceNode& node) {
    Instruments instruments;
    for (const auto& [name, voices] : node.Fields()) {
        for (const SourceNode& voice : voices.Items()) instruments[name.Text()].push_back(ReadVoice(voice));
    }
    return instruments;
}

Score ReadScore(const SourceNode& node, const Instruments& shared) {
    std::optional<Form> form;
    // The field that makes a source music. The two lists differ so that swing, chords or harmony
    // without a tempo are refused.
    if (node["tempo"]) {
        node.AllowOnly({"loudness", "reverb", "echo", "instruments", "tracks", "tempo", "swing", "chords", "harmony"});
        form.emplace(node);
    } else {
        node.AllowOnly({"loudness", "reverb", "echo", "instruments", "tracks"});
    }

    Score score;
    score.loudness = Within(node["loudness"], kDecibels);
    Read(node, "reverb", kSeconds, score.reverbDecay);
    Read(node, "echo", kSeconds, score.echoDelay);
    // Whole bars end on a beat, so swing leaves this alone: 8 bars at 120 last 16 seconds.
    if (form) score.loopLength = form->SecondsAt(form->Bars());

    Instruments instruments = ReadInstruments(node["instruments"]);
    // `insert` skips names already present, so a score's own instrument hides a shared one.
    instruments.insert(shared.begin(), shared.end());
    for (const SourceNode& track : node["tracks"].Items()) {
        TrackReader reader(track, instruments);
        score.tracks.push_back(form ? reader.InBars(*form) : reader.InSteps());
    }
    if (score.tracks.empty()) node["tracks"].Fail("there are no tracks");
    return score;
}

}  // namespace bake::audio
