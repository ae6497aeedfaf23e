#include "engine/host/box_lines.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

// The widths of a Latin letter and of a Chinese character at the box's size, a little more than the fonts that an
// X server has take. Other characters that are not ASCII, rare here, count as Chinese ones.
constexpr int kNarrowWidth = 8;
constexpr int kWideWidth = 18;

/// Marks that keep to the character before them, and those that keep to the character after them.
constexpr std::array<std::string_view, 11> kClosingMarks = {"，", "。", "、", "；", "：", "？",
                                                            "！", "）", "”",  "’",  "」"};
constexpr std::array<std::string_view, 4> kOpeningMarks = {"（", "“", "‘", "「"};

int WidthOfCharacter(std::string_view character) {
    return static_cast<unsigned char>(character.front()) >= 0x80 ? kWideWidth : kNarrowWidth;
}

/// The bytes of the character that `text` starts with.
std::string_view FirstCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && IsUtf8Continuation(text[length])) ++length;
    return text.substr(0, length);
}

int WidthOf(std::string_view text) {
    int width = 0;
    for (std::string_view character; !text.empty(); text.remove_prefix(character.size())) {
        character = FirstCharacter(text);
        width += WidthOfCharacter(character);
    }
    return width;
}

/// What no line breaks inside unless it is wider than a line: a word of Latin letters, digits and signs, or one
/// Chinese character, with the marks that keep to it.
struct Piece {
    std::string text;
    bool isAfterSpace = false;
};

std::vector<Piece> PiecesOf(std::string_view paragraph) {
    std::vector<Piece> pieces;
    bool isAfterSpace = false;
    bool keepsToNext = false;
    bool lastIsNarrow = false;
    for (std::string_view character; !paragraph.empty(); paragraph.remove_prefix(character.size())) {
        character = FirstCharacter(paragraph);
        if (character == " ") {
            isAfterSpace = true;
            continue;
        }
        const bool isNarrow = WidthOfCharacter(character) == kNarrowWidth;
        const bool isClosing = std::ranges::find(kClosingMarks, character) != kClosingMarks.end();
        const bool keepsToLast =
            !pieces.empty() && !isAfterSpace && (keepsToNext || isClosing || (isNarrow && lastIsNarrow));
        if (keepsToLast) {
            pieces.back().text += character;
        } else {
            pieces.push_back({std::string(character), isAfterSpace});
        }
        isAfterSpace = false;
        lastIsNarrow = isNarrow;
        keepsToNext = std::ranges::find(kOpeningMarks, character) != kOpeningMarks.end();
    }
    return pieces;
}

/// The length in bytes of the start of `word` that is to fill a line of `width`: up to its last '/' that fits,
/// where that fills at least half the line, or else as much as fits, and one character at least.
std::size_t CutOf(std::string_view word, int width) {
    std::size_t fits = 0;
    std::size_t afterSlash = 0;
    int used = 0;
    for (std::string_view rest = word, character; !rest.empty(); rest.remove_prefix(character.size())) {
        character = FirstCharacter(rest);
        used += WidthOfCharacter(character);
        if (used > width) break;
        fits += character.size();
        if (character == "/" && used * 2 >= width) afterSlash = fits;
    }
    if (afterSlash > 0) return afterSlash;
    return std::max(fits, FirstCharacter(word).size());
}

}  // namespace

std::string BreakIntoLines(std::string_view message, int width) {
    std::string lines;
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        if (start > 0) lines += '\n';
        int used = 0;
        for (const Piece& piece : PiecesOf(message.substr(start, end - start))) {
            const int space = piece.isAfterSpace && used > 0 ? kNarrowWidth : 0;
            std::string_view rest = piece.text;
            if (used > 0 && used + space + WidthOf(rest) > width) {
                lines += '\n';
                used = 0;
            } else if (space > 0) {
                lines += ' ';
                used += space;
            }
            while (used == 0 && WidthOf(rest) > width) {
                const std::size_t cut = CutOf(rest, width);
                if (cut == rest.size()) break;  // One character, wider than a whole line.
                lines.append(rest.substr(0, cut)) += '\n';
                rest.remove_prefix(cut);
            }
            lines += rest;
            used += WidthOf(rest);
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
