#include "engine/render/gl/page_cache.h"

#include <malloc.h>

#include <algorithm>
#include <span>

namespace engine::gl {
namespace {

/// Down to a quarter; at less, neighbours on a page would bleed through their padding.
constexpr std::size_t kMaxLevels = 3;
/// About 100 MB with the smaller levels: all of the battle or of the lobby with its windows, but not both.
constexpr std::size_t kPixelBudget = 20'000'000;

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : std::span(bitmap.Data(), static_cast<std::size_t>(bitmap.Width()) * bitmap.Height())) {
        const auto scaled = [alpha = pixel.a](int value) { return std::uint8_t((value * alpha + 127) / 255); };
        if (pixel.a < 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return bitmap;
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.Width() / 2, source.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const Pixel* upper = &source.At(2 * x, 2 * y);
            const Pixel* lower = upper + source.Width();
            const auto mean = [&](std::uint8_t Pixel::*part) {
                return std::uint8_t((upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

std::vector<Bitmap> LevelsOf(const std::shared_ptr<const TexturePage>& page) {
    std::vector<Bitmap> levels;
    levels.push_back(Premultiplied(page->Read(0, 0, page->Width(), page->Height())));
    const std::size_t wanted = page->IsWritten() ? 1 : kMaxLevels;
    while (levels.size() < wanted && std::min(levels.back().Width(), levels.back().Height()) > 1) {
        levels.push_back(Halved(levels.back()));
    }
    return levels;
}

void Upload(const Bitmap& rows, int level, int firstRow) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, rows.Width(), rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.Data());
}

void UploadAll(const std::vector<Bitmap>& levels, bool repeats) {
    const auto count = static_cast<int>(levels.size());
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels.front().Width(), levels.front().Height());
    // One level at a time is sharper than a blend of two, and half the work for a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    for (int level = 0; level < count; ++level) Upload(levels[level], level, 0);
}

}  // namespace

PageCache::PageCache() {
#ifdef __GLIBC__
    // Left alone, the allocator learns from the first page to keep blocks of that size, and then holds on to every
    // page that was ever decompressed. What a software rasteriser takes and gives back each frame should stay.
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 2);
    mallopt(M_TRIM_THRESHOLD, 24 * kMegabyte);
#endif
}

void PageCache::BeginPicture() {
    ++m_picture;
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.page.expired(); });
}

void PageCache::Prepare(TexturePage& page) {
    const auto [entry, isNew] = m_copies.try_emplace(&page);
    Copy& copy = entry->second;
    copy.lastPicture = m_picture;
    if (!isNew) return;

    copy.page = page.weak_from_this();
    copy.pixelCount = static_cast<std::size_t>(page.Width()) * page.Height();
    // Only a compressed page is sure not to change under another thread.
    const std::launch policy = page.IsCompressed() ? std::launch::async : std::launch::deferred;
    copy.levels = std::async(policy, LevelsOf, page.shared_from_this());
}

void PageCache::Trim() {
    std::size_t pixelCount = 0;
    for (const auto& [page, copy] : m_copies) pixelCount += copy.pixelCount;
    while (pixelCount > kPixelBudget) {
        const auto oldest =
            std::ranges::min_element(m_copies, {}, [](const auto& entry) { return entry.second.lastPicture; });
        if (oldest->second.lastPicture == m_picture) return;
        pixelCount -= oldest->second.pixelCount;
        m_copies.erase(oldest);
    }
}

void PageCache::Bind(TexturePage* page, bool repeats) {
    if (!page) page = m_white.get();
    Prepare(*page);
    Copy& copy = m_copies.at(page);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());

    const TexturePage::Rows changed = page->TakeChanges();
    if (copy.levels.valid()) {
        UploadAll(copy.levels.get(), repeats);
    } else if (changed.first < changed.end) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        Upload(Premultiplied(page->Read(0, changed.first, page->Width(), changed.end - changed.first)), 0,
               changed.first);
    }
}

}  // namespace engine::gl
