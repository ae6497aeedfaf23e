/*
 * Parses pattern text into strokes, and the words of strokes into pitches. A pattern can be fed
 * several texts in turn: its length, its last bar and whether a note is sounding carry over, so a
 * hold or a `%` may open a new line. Words are kept as text until `ReadPitches` gets them, because
 * digits mean nothing without the harmony at that moment.
 */
#include "bake/audio/notation.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake::audio {
namespace {

constexpr Pitch kConcertPitch = 69;
constexpr double kConcertHertz = 440;
constexpr double kAccentGain = 1.4;
constexpr double kSoftGain = 0.5;
/// Any usual division of a bar goes into this; one that does not has lost or gained a word.
constexpr std::size_t kFinestDivision = 96;

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> pieces;
    // A trailing separator adds no piece, but two in a row give an empty one, which `AddBars`
    // rejects as a bar without words.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

Pitch ReadPitch(std::string_view name) {
    // A letter's position is its distance from C in semitones. A4 becomes 12 * (4 + 1) + 9 = 69
    // and F#4 becomes 60 + 5 + 1 = 66.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !sharp && !flat) || kScale.find(name[0]) == kScale.npos || !IsDigit(name.back())) {
        throw std::invalid_argument(fmt::format("'{}' is not a note", name));
    }
    return 12 * (name.back() - '0' + 1) + static_cast<Pitch>(kScale.find(name[0])) + (sharp ? 1 : 0) - (flat ? 1 : 0);
}

Pitch PickTone(char digit, const Chord& harmony) {
    // For '0' this wraps round to a huge index, which the range test below rejects.
    const auto index = static_cast<std::size_t>(digit - '1');
    if (!IsDigit(digit) || index >= harmony.size()) {
        throw std::invalid_argument(fmt::format("the harmony has no tone '{}' here", digit));
    }
    return harmony[index];
}

}  // namespace

void Pattern::AddBars(std::string_view text) {
    for (const std::string& bar : Split(text, '|')) {
        std::vector<std::string> words = Words(bar);
        if (words.size() == 1 && words[0] == "%") words = m_lastBar;
        // A `%` in the first bar has nothing to repeat and fails here as empty. That test must
        // come first, or the remainder would divide by zero.
        if (words.empty() || kFinestDivision % words.size() != 0) {
            throw std::invalid_argument(fmt::format("bar {} cannot be divided in {}", m_length + 1, words.size()));
        }
        const auto count = static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            // The third of four words in the second bar starts at 1.5 and lasts 0.25.
            AddWord(words[i], m_length + static_cast<double>(i) / count, 1 / count);
        }
        m_lastBar = std::move(words);
        ++m_length;
    }
}

void Pattern::AddSteps(std::string_view text) {
    for (const std::string& word : Words(text)) AddWord(word, m_length++, 1);
}

void Pattern::AddWord(std::string word, double start, double length) {
    if (word == "-") {
        if (!m_sounding) throw std::invalid_argument("'-' follows no note that it could hold");
        m_strokes.back().length += length;
        return;
    }
    m_sounding = word != ".";
    if (!m_sounding) return;

    double gain = 1;
    if (word.size() > 1 && (word.back() == '!' || word.back() == '~')) {
        gain = word.back() == '!' ? kAccentGain : kSoftGain;
        word.pop_back();
    }
    m_strokes.push_back({std::move(word), start, length, gain});
}

double Hertz(Pitch pitch) { return kConcertHertz * std::exp2((pitch - kConcertPitch) / 12.0); }

Chord ReadPitches(std::string_view word, const Chord& harmony) {
    if (word == "x") return {kConcertPitch};
    Chord pitches;
    if (!word.empty() && IsDigit(word[0])) {
        // With a harmony of 60, 64 and 67, `13` gives 60 and 67.
        for (const char digit : word) pitches.push_back(PickTone(digit, harmony));
    } else {
        for (const std::string& name : Split(word, '+')) pitches.push_back(ReadPitch(name));
    }
    return pitches;
}

}  // namespace bake::audio
