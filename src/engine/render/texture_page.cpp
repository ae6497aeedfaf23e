/*
 * Keeps a page either as PNG bytes, decoded anew at each read, or as a bitmap that can be written
 * to. The size of a PNG comes from its header alone, so making a page stays cheap. Writes widen a
 * single range of changed rows until `TakeChanges` hands it over and empties it.
 */
#include "engine/render/texture_page.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// A PNG opens with an 8-byte signature, then the length and type of its header chunk at 4 bytes
// each, then the width and the height.
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;

int ReadPngSide(std::string_view png, std::size_t offset) {
    if (!png.starts_with(Bitmap::kPngSignature) || png.size() < offset + 4) throw std::runtime_error("not a PNG file");
    std::uint32_t side = 0;
    // The highest byte comes first: 0, 0, 2, 0 gives 512. The cast keeps bytes above 127 from
    // turning negative where `char` is signed.
    for (const char byte : png.substr(offset, 4)) side = side << 8U | static_cast<std::uint8_t>(byte);
    if (side == 0 || side > Bitmap::kMaxSide) throw std::runtime_error("the picture is empty or too large");
    return static_cast<int>(side);
}

}  // namespace

std::shared_ptr<TexturePage> TexturePage::Decode(const Blob& bytes, AssetStore& /*store*/) {
    return std::make_shared<TexturePage>(bytes);
}

TexturePage::TexturePage(Blob png)
    : m_png(std::move(png)),
      m_width(ReadPngSide(m_png, kPngWidthOffset)),
      m_height(ReadPngSide(m_png, kPngHeightOffset)) {}

TexturePage::TexturePage(Bitmap pixels)
    : m_pixels(std::move(pixels)), m_width(m_pixels.Width()), m_height(m_pixels.Height()) {}

Bitmap TexturePage::Read(int x, int y, int width, int height) const {
    if (!IsCompressed()) return m_pixels.Cropped(x, y, width, height);

    std::optional<Bitmap> whole = Bitmap::Decode(m_png);
    if (!whole) {
        LogError("A texture page is damaged");
        return {width, height};
    }
    const bool wantsAll = x == 0 && y == 0 && width == whole->Width() && height == whole->Height();
    return wantsAll ? std::move(*whole) : whole->Cropped(x, y, width, height);
}

void TexturePage::Write(int x, int y, const Bitmap& pixels) {
    m_pixels.Paste(pixels, x, y);
    m_isWritten = true;

    // Rows off the page are cut away: 5 rows written at y = -2 count as rows 0 to 3.
    const Rows rows{std::clamp(y, 0, m_height), std::clamp(y + pixels.Height(), 0, m_height)};
    // An empty range must not be merged, or a first write to rows 50 to 60 would report 0 to 60.
    const bool isFirst = m_changes.first == m_changes.end;
    // One range covers all writes, with the rows between them: 10 to 20 and 40 to 50 become 10 to
    // 50.
    m_changes = isFirst ? rows : Rows{std::min(m_changes.first, rows.first), std::max(m_changes.end, rows.end)};
}

TexturePage::Rows TexturePage::TakeChanges() { return std::exchange(m_changes, {}); }

}  // namespace engine
