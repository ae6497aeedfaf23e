/*
 * Resolves colours to gradients, looking up names first and then reading hex digits.
 */
#include "bake/models/palette.h"

#include <charconv>

namespace bake::models {

Palette::Palette(const std::vector<SourceNode>& sources) {
    for (const SourceNode& colors : sources) {
        // The colour is read before its name is stored, so it can refer to names defined earlier,
        // even to its own former value. Colours already derived from a name keep the old value
        // when it is overridden.
        for (const auto& [name, color] : colors.Fields()) m_named[name.Text()] = Read(color);
    }
}

Gradient Palette::Read(const SourceNode& source) const {
    if (source.IsList()) {
        const std::vector<SourceNode> ends = source.Items();
        if (ends.size() != 2) source.Fail("expected a top and a bottom colour");
        // Either end may itself be a gradient, of which just the outer colour is kept.
        return {Read(ends[0]).top, Read(ends[1]).bottom};
    }
    const std::string text = source.Text();
    if (const auto named = m_named.find(text); named != m_named.end()) return named->second;

    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        source.Fail("unknown colour '" + text + "'");
    }
    // "#ff8000" gives 255, 128, 0.
    const glm::vec3 color(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
    return {color, color};
}

}  // namespace bake::models
