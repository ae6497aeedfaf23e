#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TexturePage;
class Typeface;
struct Glyph;

/// Every glyph that was drawn, at the sizes it was drawn in, packed onto texture pages. One per run.
class GlyphAtlas {
public:
    struct Sprite {
        /// Null for a glyph without ink.
        TexturePage* page = nullptr;
        /// Where it lies on the page, and where around the pen it is drawn; both in pixels.
        Rect onPage;
        Rect aroundPen;
    };

    static GlyphAtlas& Current();

    /// Rasterises on first use. The sprite is good for the picture being drawn.
    const Sprite& Find(const Glyph& glyph, float pixelSize, float swell);

    std::size_t SpriteCount() const { return m_sprites.size(); }

private:
    /// Face, glyph, and size and swell in steps of a fraction of a pixel.
    using Key = std::tuple<std::shared_ptr<Typeface>, unsigned, int, int>;

    Sprite Add(const Glyph& glyph, float pixelSize, float swell);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<Key, Sprite> m_sprites;
    std::vector<std::shared_ptr<TexturePage>> m_pages;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
    std::int64_t m_frame = 0;
};

}  // namespace engine
