/*
 * Turns a string into glyph quads in two stages. `CurrentShape` picks the font, the fitted size
 * and the line breaks, and keeps them until `Invalidate` drops them or the object changes size.
 * `Draw` places that shape in the rectangle and has `Paint` go over it up to three times, for
 * shadow, outline and face. The shape is measured in ems and units; pixels come in only in
 * `Paint`, so a change of zoom needs no new layout.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/host/screen.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFitStep = 0.95f;
constexpr float kSmallestFit = 0.4f;
/// In ems: how far the middle of a line lies above its baseline, and how much bold swells a glyph.
constexpr float kMidline = 0.37f;
constexpr float kBoldSwell = 0.018f;
constexpr float kLargestPixelSize = 320;
constexpr float kToleratedZoom = 1.1f;

/// Pixels per unit to rasterise at. Unscaled text gets exactly the screen's; the rest moves in half octaves, so that
/// a window popping in or a button sinking makes no new glyphs.
float Resolution(const Painter& painter, float size) {
    const float zoom = painter.PixelsPerUnit() / Screen::PixelsPerUnit();
    // Zooms from about 0.78 to 1.1 give step 0, the screen's own resolution. A zoom of 1.3 gives
    // ceil(0.48) = 1, so glyphs are made 1.41 times as fine and drawn slightly reduced.
    const float step = std::ceil(2 * std::log2(zoom / kToleratedZoom));
    // The cap keeps an em within 320 pixels: lettering of size 40 gets at most 8 pixels per unit.
    return std::min(Screen::PixelsPerUnit() * std::exp2(step / 2), kLargestPixelSize / size);
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_text)("font", m_font)("size", m_size)("bold", m_isBold)("lineHeight", m_lineHeight);
    fields("align", m_align)("wrap", m_wraps)("breaksAfter", m_breaksAfter)("fit", m_fits)("grow", m_grow);
    fields("outline", m_outline)("outlineColor", m_outlineColor)("shadow", m_shadow);
}

void Text::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    m_font = std::move(font);
    Invalidate();
}

Vec2 Text::Extent() { return ExtentOf(CurrentShape()); }

// A growing text is laid out at once, because its object needs the new size before anything is
// drawn. If that size differs, the next `CurrentShape` lays it out again for the new room. Before
// the object runs nothing is resized; `OnEnable` catches up.
void Text::Invalidate() {
    m_shape.reset();
    if (m_grow == Grow::Never || !IsRunning()) return;
    const Vec2 extent = Extent();
    Object().SetSize({m_grow == Grow::Width ? extent.x : Object().Size().x, extent.y});
}

const Text::Shape& Text::CurrentShape() {
    const Vec2 room = Object().Size();
    // Comparing the room catches a resize by anyone, with no notification needed.
    if (m_shape && m_shape->room == room) return *m_shape;

    Shape& shape =
        m_shape.emplace(Shape{m_font ? m_font : Resources().Load<Font>(Font::kDefaultPath), {}, m_size, room});
    // The shape without a font is kept too, so the load is not tried again until the text is
    // invalidated or resized.
    if (!shape.font) return shape;
    const std::u32string characters = DecodeUtf8(m_text);
    const std::u32string breaksAfter = DecodeUtf8(m_breaksAfter);
    const float width = room.x > 0 && m_grow != Grow::Width ? room.x : kUnlimited;
    // Height limits only wrapped text, and never one that grows, since its object follows the
    // lettering.
    const float height = room.y > 0 && m_grow == Grow::Never && m_wraps ? room.y : kUnlimited;
    // Each smaller size is broken anew, as the same width then holds more ems: 200 units are 5 ems
    // at size 40 and 5.26 at 38. From 40 the search ends at the first size of 16 or less, even if
    // the text still does not fit.
    for (;; shape.size *= kFitStep) {
        shape.layout = TextLayout::Of(characters, *shape.font,
                                      m_wraps ? (width - 2 * m_outline) / shape.size : kUnlimited, breaksAfter);
        const Vec2 extent = ExtentOf(shape);
        if (!m_fits || (extent.x <= width && extent.y <= height) || shape.size <= m_size * kSmallestFit) return shape;
    }
}

// Two lines of 1.25 ems at size 40 are 100 units high. The outline adds to the width but not to
// the height.
Vec2 Text::ExtentOf(const Shape& shape) const {
    const auto lines = static_cast<float>(shape.layout.lines.size());
    return Vec2(shape.layout.Width(), lines * m_lineHeight) * shape.size + Vec2(2 * m_outline, 0);
}

void Text::Draw(Painter& painter) {
    // `CurrentShape` must run before the rest, which reads `m_shape` directly.
    if (m_text.empty() || painter.PixelsPerUnit() <= 0 || !CurrentShape().font) return;
    const Vec2 extent = Extent();
    const Rect rect = Object().LocalRect();
    const Vec2 corner = rect.min + (rect.Size() - extent) * Fractions(m_align);
    const Rect block{corner, corner + extent};
    if (const Vec2 seen = painter.ClipWithin(block).Size(); seen.x <= 0 || seen.y <= 0) return;

    // Outline and shadow shrink with fitted lettering: at size 30 instead of 40, an outline of 4
    // becomes 3.
    const float shrink = m_shape->size / m_size;
    // Weight and bold swell the ink but leave the advances alone, so `SetBold` need not invalidate
    // the layout.
    const float body = (m_shape->font->Weight() + (m_isBold ? kBoldSwell : 0)) * m_shape->size;
    const float edge = body + m_outline * shrink;
    Color ink = m_outlineColor;
    // Fading the text's colour fades its outline and shadow along with it.
    ink.a *= GetColor().a;
    // The order matters: each coat covers part of the one before, and the face must end on top.
    if (m_shadow != Vec2(0)) Paint(painter, block, {ink, edge, m_shadow * shrink});
    if (m_outline > 0) Paint(painter, block, {ink, edge});
    Paint(painter, block, {GetColor(), body});
}

void Text::Paint(Painter& painter, const Rect& block, const Coat& coat) const {
    const float size = m_shape->size;
    const float resolution = Resolution(painter, size);
    // Every glyph starts on a whole pixel, or filtering would blur it.
    const auto wholePixels = [resolution](Vec2 way) { return glm::round(way * resolution) / resolution; };
    const Vec2 origin = painter.SnapToPixel({block.min.x + m_outline, block.max.y}) + wholePixels(coat.offset);

    GlyphAtlas& atlas = GlyphAtlas::Current();
    // The first baseline lies half a line plus the midline below the top: 0.625 + 0.37 = 0.995 ems
    // at the default line height. It is negative as y points up.
    float baseline = -m_lineHeight / 2 - kMidline;
    for (const TextLayout::Line& line : m_shape->layout.lines) {
        // The block is already aligned as a whole; this aligns a shorter line within the widest
        // one.
        const float indent = (m_shape->layout.Width() - line.width) * Fractions(m_align).x;
        for (const TextLayout::Placed& placed : line.glyphs) {
            const GlyphAtlas::Sprite& sprite = atlas.Find(*placed.glyph, size * resolution, coat.swell * resolution);
            if (!sprite.page) continue;
            const Vec2 pen = origin + wholePixels(Vec2(indent + placed.x, baseline) * size);
            // The atlas measures in pixels, the painter in units.
            const Rect quad{pen + sprite.aroundPen.min / resolution, pen + sprite.aroundPen.max / resolution};
            painter.PageQuad(*sprite.page, quad, sprite.onPage, coat.color, coat.color);
        }
        baseline -= m_lineHeight;
    }
}

}  // namespace engine
