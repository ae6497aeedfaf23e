#include "engine/ui/glyph_atlas.h"

#include <cmath>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"
#include "engine/render/texture_page.h"
#include "engine/ui/font.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 6;
constexpr float kStepsPerPixel = 16;
/// Clear pixels around each glyph, which filtering fades into.
constexpr int kMargin = 1;
constexpr Pixel kClearWhite{255, 255, 255, 0};

}  // namespace

GlyphAtlas& GlyphAtlas::Current() { return RunLocal<GlyphAtlas>(); }

const GlyphAtlas::Sprite& GlyphAtlas::Find(const Glyph& glyph, float pixelSize, float swell) {
    // Resizing the window leaves sizes behind that never come back. Between two pictures it is safe to start over.
    if (std::exchange(m_frame, Time::Frame()) != Time::Frame() && m_pages.size() > kMaxPages) {
        m_sprites.clear();
        m_pages.clear();
    }
    // A glyph or a stroke wider than a page could never be stored, and its steps would not fit the key.
    static const Sprite kNone;
    if (!(std::abs(pixelSize) <= kPageSide && std::abs(swell) <= kPageSide)) return kNone;
    const Vec2 steps = glm::round(Vec2(pixelSize, swell) * kStepsPerPixel);
    const auto [entry, isNew] = m_sprites.try_emplace(Key(glyph.face, glyph.index, steps.x, steps.y));
    if (isNew) entry->second = Add(glyph, steps.x / kStepsPerPixel, steps.y / kStepsPerPixel);
    return entry->second;
}

GlyphAtlas::Sprite GlyphAtlas::Add(const Glyph& glyph, float pixelSize, float swell) {
    // Such a stroke cannot fit on a page, and finding that out by drawing it takes minutes.
    if (2 * swell > kPageSide) return {};
    const GlyphBitmap shape = glyph.face->Rasterise(glyph.index, pixelSize, swell);
    const glm::ivec2 size = shape.size + 2 * kMargin;
    if (shape.coverage.empty() || std::max(size.x, size.y) > kPageSide) return {};

    Bitmap pixels(shape.size.x, shape.size.y, kClearWhite);
    for (std::size_t i = 0; i < shape.coverage.size(); ++i) pixels.Data()[i].a = shape.coverage[i];
    const glm::ivec2 place = Reserve(size);
    m_pages.back()->Write(place.x + kMargin, place.y + kMargin, pixels);

    const glm::ivec2 bottomLeft(shape.bearing.x - kMargin, shape.bearing.y + kMargin - size.y);
    return {m_pages.back().get(), {place, place + size}, {bottomLeft, bottomLeft + size}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (m_cursor.x + size.x > kPageSide) m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    if (m_pages.empty() || m_cursor.y + size.y > kPageSide) {
        m_pages.push_back(std::make_shared<TexturePage>(Bitmap(kPageSide, kPageSide, kClearWhite)));
        m_cursor = {0, 0};
        m_shelfHeight = 0;
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, {m_cursor.x + size.x, m_cursor.y});
}

}  // namespace engine
