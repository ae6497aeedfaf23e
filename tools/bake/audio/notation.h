#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The note patterns of a score, as docs/content.md describes them. A mistake throws `std::invalid_argument`.
namespace bake::audio {

/// Semitones, with A4 at 69.
using Pitch = int;
using Chord = std::vector<Pitch>;

/// One word of a pattern, with the holds that follow it. Times are in the pattern's own unit: bars or steps.
struct Stroke {
    std::string word;
    double start = 0;
    double length = 0;
    double gain = 1;
};

class Pattern {
public:
    /// Appends bars separated by `|`. The words of a bar share it evenly; `%` repeats the bar before.
    void AddBars(std::string_view text);
    /// Appends one step for each word.
    void AddSteps(std::string_view text);

    const std::vector<Stroke>& Strokes() const { return m_strokes; }
    int Length() const { return m_length; }

private:
    void AddWord(std::string word, double start, double length);

    std::vector<Stroke> m_strokes;
    std::vector<std::string> m_lastBar;
    int m_length = 0;
    bool m_sounding = false;
};

double Hertz(Pitch pitch);

/// The pitches that a word stands for: `F#4`, `C4+E4`, `x` for a drum, or digits that pick tones of `harmony`.
Chord ReadPitches(std::string_view word, const Chord& harmony = {});

}  // namespace bake::audio
