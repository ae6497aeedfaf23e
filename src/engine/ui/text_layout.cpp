/*
 * Breaks text greedily: `Of` asks `LineLength` how many characters the next line takes, places
 * their glyphs, cuts them off and goes on until nothing is left. This ends because every round
 * removes at least one character or a newline.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr char32_t kFirstIdeographic = 0x2E80;
// The space at the end of this list keeps spaces off the start of a line: "a b" may break after
// the space but not before it.
constexpr std::u32string_view kNeverFirst = U"，。、：；！？）》」』”…,.:;!?)% ";
constexpr std::u32string_view kNeverLast = U"（《「『“(";
constexpr std::u32string_view kEndsClause = U"，。；！？";
/// Chinese has no spaces to keep its words whole, so a line rather ends with a clause that fills this much of it.
constexpr float kLeastClauseShare = 0.5f;

// The two prohibitions come first and so win over every permission below them.
bool MayBreakBetween(char32_t before, char32_t after, std::u32string_view breaksAfter) {
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic ||
           breaksAfter.find(before) != std::u32string_view::npos;
}

/// How many characters go on the first line; at least one, unless the line is empty.
std::size_t LineLength(std::u32string_view text, const Font& font, float maxWidth, std::u32string_view breaksAfter) {
    float width = 0;
    std::size_t lastBreak = 0;
    std::size_t clauseBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (i > 0 && MayBreakBetween(text[i - 1], text[i], breaksAfter)) {
            lastBreak = i;
            const bool endsClause = kEndsClause.find(text[i - 1]) != std::u32string_view::npos;
            // `width` covers the text before `i`. With a limit of 10 ems, a clause ending at 4 is
            // ignored and one ending at 6 is remembered.
            if (endsClause && width >= maxWidth * kLeastClauseShare) clauseBreak = i;
        }
        width += font.Find(text[i]).advance;
        // A space may hang over the edge, as it shows no ink. The test of `i` lets a character
        // wider than the whole line through, or `Of` would never end.
        if (width > maxWidth && i > 0 && text[i] != U' ') {
            // A clause end wins even over a later break. With no break at all, the word is cut
            // where it overflows.
            if (clauseBreak > 0) return clauseBreak;
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return text.size();
}

}  // namespace

TextLayout TextLayout::Of(std::u32string_view text, const Font& font, float maxWidth, std::u32string_view breaksAfter) {
    TextLayout layout;
    while (!text.empty()) {
        const std::size_t length = LineLength(text, font, maxWidth, breaksAfter);
        Line& line = layout.lines.emplace_back();
        float pen = 0;
        for (const char32_t character : text.substr(0, length)) {
            if (character < U' ') continue;
            const Glyph& glyph = font.Find(character);
            const float x = std::exchange(pen, pen + glyph.advance);
            if (character == U' ' || !glyph.face) continue;
            line.glyphs.push_back({&glyph, x + glyph.inset});
            // Set only after a visible glyph, so that trailing spaces do not push a centred line
            // aside.
            line.width = pen;
        }
        text.remove_prefix(length);
        // A final newline adds no empty line: "a\n" gives one line, "a\n\nb" three.
        if (text.starts_with(U'\n')) text.remove_prefix(1);
    }
    return layout;
}

float TextLayout::Width() const { return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &Line::width)->width; }

}  // namespace engine
