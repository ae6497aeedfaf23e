#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;
struct Glyph;

/// A text broken into lines. All lengths are in ems, so one layout serves every size and resolution.
/// It points into its font, which must outlive it.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        float x;
    };

    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };

    /// Lines end at "\n" and before they would pass `maxWidth`: between words, or between any two Chinese
    /// characters, or after one of `breaksAfter`, but never in front of closing punctuation.
    static TextLayout Of(std::u32string_view text, const Font& font, float maxWidth,
                         std::u32string_view breaksAfter = {});

    float Width() const;

    std::vector<Line> lines;
};

}  // namespace engine
