#include "engine/render/gl/page_cache.h"

#include <algorithm>
#include <bit>
#include <span>

namespace engine::gl {
namespace {

/// Down to a quarter; at less, neighbours on a page would bleed through their padding.
constexpr int kMaxLevels = 3;

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : std::span(bitmap.Data(), static_cast<std::size_t>(bitmap.Width()) * bitmap.Height())) {
        const auto scaled = [alpha = pixel.a](int value) { return std::uint8_t((value * alpha + 127) / 255); };
        if (pixel.a < 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

int LevelsOf(const TexturePage& page) {
    const auto side = static_cast<unsigned>(std::max(page.Width(), page.Height()));
    return page.IsWritten() ? 1 : std::clamp(static_cast<int>(std::bit_width(side)), 1, kMaxLevels);
}

void Allocate(const TexturePage& page, bool repeats) {
    const int levels = LevelsOf(page);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, page.Width(), page.Height());
    // One level at a time is sharper than a blend of two, and half the work for a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Upload(const TexturePage& page, TexturePage::Rows rows) {
    Bitmap pixels = page.Read(0, rows.first, page.Width(), rows.end - rows.first);
    Premultiply(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void PageCache::Bind(TexturePage* page, bool repeats) {
    if (!page) page = m_white.get();
    const auto [entry, isNew] = m_copies.try_emplace(page);
    glBindTexture(GL_TEXTURE_2D, entry->second.texture.Name());

    TexturePage::Rows stale = page->TakeChanges();
    if (isNew) {
        entry->second.page = page->weak_from_this();
        Allocate(*page, repeats);
        stale = {0, page->Height()};
    }
    if (stale.first < stale.end) Upload(*page, stale);
}

void PageCache::Sweep() {
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.page.expired(); });
}

}  // namespace engine::gl
