/*
 * Opens a font in memory with FreeType and gives metrics in ems and glyphs as coverage bitmaps.
 * `Rasterise` loads an outline into the face's one glyph slot, thickens it by pushing or by
 * stroking, and has `Render` copy the result out. The size and the slot belong to the face, so
 * even these const methods change shared state, and two calls on one typeface must not overlap.
 */
#include "engine/ui/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Up to this many pixels, pushing the contours outwards is as good as stroking them, and far cheaper.
constexpr float kLargestPush = 1;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

/// The loaded outline as a bitmap; with a `stroke` radius, only the band along it.
GlyphBitmap Render(FT_GlyphSlot slot, float stroke) {
    FT_Glyph glyph = nullptr;
    // Copies the outline out of the slot, which stays as it was; `Rasterise` relies on that to
    // render the same slot twice.
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    FT_Stroker stroker = nullptr;
    if (stroke > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The 1 lets FreeType free the old glyph as it replaces it, as in the conversion to a
        // bitmap below. `glyph` thus stays the one thing to release at the end, whichever step
        // failed.
        FT_Glyph_Stroke(&glyph, stroker, 1);
        FT_Stroker_Done(stroker);
    }
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result.size = {rendered.bitmap.width, rendered.bitmap.rows};
        result.bearing = {rendered.left, rendered.top};
        for (std::ptrdiff_t y = 0; y < result.size.y; ++y) {
            // Rows may be padded, so they are found by pitch and copied without the padding.
            const std::uint8_t* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.size.x);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

/// Adds `inner`, which lies within `outer`, to it.
void Merge(GlyphBitmap& outer, const GlyphBitmap& inner) {
    // Leads from a pixel of `inner` to the same place in `outer`. Bearings of (0, 10) and (-2, 12)
    // give (2, 2); y is reversed because bearings point up and rows run down.
    const glm::ivec2 shift(inner.bearing.x - outer.bearing.x, outer.bearing.y - inner.bearing.y);
    // The bounds keep to the overlap, so an empty `outer` from a failed render is left alone.
    const glm::ivec2 begin = glm::max(-shift, 0);
    const glm::ivec2 end = glm::min(inner.size, outer.size - shift);
    for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            std::uint8_t& pixel = outer.coverage[(y + shift.y) * outer.size.x + x + shift.x];
            // Along the seam, band and fill each cover part of a pixel; the sum closes it, and the
            // cap stops the byte from wrapping.
            pixel = static_cast<std::uint8_t>(std::min(pixel + inner.coverage[y * inner.size.x + x], 255));
        }
    }
}

}  // namespace

std::shared_ptr<Typeface> Typeface::Decode(const Blob& bytes, AssetStore& /*store*/) {
    return std::make_shared<Typeface>(bytes);
}

// FreeType reads from the bytes without copying them, so they are stored first and, as the earlier
// member, outlive the library.
Typeface::Typeface(Blob bytes) : m_bytes(std::move(bytes)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    // Owned before the face is opened, so that the throw below still releases it.
    m_library.reset(library);
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.View().data());
    if (FT_New_Memory_Face(library, data, std::ssize(m_bytes.View()), 0, &m_face) != 0 || !FT_IS_SCALABLE(m_face)) {
        throw std::runtime_error("not a scalable font");
    }
}

void Typeface::Release::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

unsigned Typeface::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(m_face, character); }

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(m_face, glyph, FT_LOAD_NO_SCALE, &units);
    // An advance of 1024 units in a face of 2048 to the em gives 0.5.
    return static_cast<float>(units) / static_cast<float>(m_face->units_per_EM);
}

GlyphBitmap Typeface::Rasterise(unsigned glyph, float pixelSize, float swell) const {
    // A resolution of 0 means 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(m_face, 0, ToFixed(pixelSize), 0, 0) != 0) return {};
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (swell <= kLargestPush) {
        FT_Outline_Embolden(&m_face->glyph->outline, ToFixed(2 * swell));
        // Emboldening grows the outline to the right and upwards only; moving it back by half puts
        // the growth on all sides. A swell of 0.5 makes it 1 pixel wider, then shifts it by 0.5.
        FT_Outline_Translate(&m_face->glyph->outline, -ToFixed(swell), -ToFixed(swell));
        return Render(m_face->glyph, 0);
    }
    // Stroking only the outer border would leave pinholes wherever a counter is narrower than the stroke.
    GlyphBitmap swollen = Render(m_face->glyph, swell);
    // The stroke is a band along the contour, so the glyph's inside has to be filled in.
    Merge(swollen, Render(m_face->glyph, 0));
    return swollen;
}

}  // namespace engine
