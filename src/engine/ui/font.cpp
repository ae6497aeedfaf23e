/*
 * Reads a font asset and resolves characters to glyphs on demand. Find answers from a cache and
 * calls Search on a miss, which loads typefaces in their listed order until one has the character.
 */
#include "engine/ui/font.h"

#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/assets/json_document.h"
#include "engine/ui/typeface.h"

namespace engine {

std::shared_ptr<Font> Font::Decode(std::string_view bytes, AssetStore& /*store*/) {
    const JsonDocument json(bytes);
    const Value source = json.Root();
    auto font = std::make_shared<Font>();
    font->m_name = source["name"].AsText();
    font->m_evenDigits = source["evenDigits"].AsBool();
    font->m_tracking = source["tracking"].AsFloat();
    font->m_weight = source["weight"].AsFloat();
    for (const Value& path : source["typefaces"].Items()) font->m_typefaces.push_back(path.AsText());
    return font;
}

const Glyph& Font::Find(char32_t character) const {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph = Search(character);
    if (m_evenDigits && character > U'0' && character <= U'9') {
        // This nested lookup may add to the map, but references into an unordered_map survive
        // that. Zero itself is excluded above, so it goes no deeper. If zero advances 0.6 and one
        // 0.4, the one advances 0.6 with an inset of 0.1.
        const float width = Find(U'0').advance;
        glyph.inset = (width - std::exchange(glyph.advance, width)) / 2;
    }
    return glyph;
}

Glyph Font::Search(char32_t character) const {
    Glyph glyph;
    for (const std::string& path : m_typefaces) {
        const auto face = Resources().Load<Typeface>(path);
        if (!face) continue;
        const unsigned index = face->GlyphIndex(character);
        // Kept even at index 0, so a character that no face has shows the last loaded face's box.
        glyph = {face, index, face->Advance(index) + m_tracking};
        if (index != 0) break;
    }
    return glyph;
}

}  // namespace engine
