/*
 * Converts between picture files and RGBA pixels, and copies parts of one picture into another.
 * Decode chooses by the PNG signature and tries everything else as JPEG. Input that cannot be
 * decoded gives nothing, while a failed encoding throws.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Straight into the bitmap, because a page is too large to hold twice.
std::optional<Bitmap> DecodePng(std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, &png_image_free);
    if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0) return std::nullopt;
    // Only the header has been read so far. The Bitmap constructor clamps its sides, so a larger
    // picture would overrun the pixels in the final read.
    if (std::max(png.width, png.height) > Bitmap::kMaxSide) return std::nullopt;

    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    // Set after the header is read, which fills in the file's own format; libpng then converts to
    // four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png, nullptr, bitmap.Data(), 0, nullptr) == 0) return std::nullopt;
    return bitmap;
}

/// Only this one of the library's formats, because pictures also come from the network.
std::optional<Bitmap> DecodeJpeg(std::string_view file) {
    const StreamPtr stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    if (!stream || IMG_isJPG(stream.get()) == 0) return std::nullopt;
    SurfacePtr surface(IMG_LoadJPG_RW(stream.get()), &SDL_FreeSurface);
    if (!surface || std::max(surface->w, surface->h) > Bitmap::kMaxSide) return std::nullopt;
    // RGBA32 has the byte order of Pixel on every platform.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    std::copy_n(static_cast<const Pixel*>(surface->pixels), surface->w * surface->h, bitmap.Data());
    return bitmap;
}

}  // namespace

// Index(0, m_height) is the pixel count, 6 for 3 by 2, and needs m_width and m_height to be set
// first. Negative sides become 0.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::clamp(width, 0, kMaxSide)),
      m_height(std::clamp(height, 0, kMaxSide)),
      m_pixels(Index(0, m_height), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    return file.starts_with(kPngSignature) ? DecodePng(file) : DecodeJpeg(file);
}

std::string Bitmap::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(m_width),
                  .height = static_cast<png_uint_32>(m_height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound; the write replaces it with the true size, to which the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (m_pixels.empty() || png_image_write_to_memory(&png, file.data(), &size, 0, Data(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("Cannot encode a picture. ") + png.message);
    }
    return file.substr(0, size);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // With x = -2, a source 5 wide and a target 10 wide, left is 0 and width is 3, read from
    // source column 2.
    const int left = std::max(x, 0);
    const int width = std::min(x + source.m_width, m_width) - left;
    if (width <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.m_height, m_height); ++row) {
        std::copy_n(&source.At(left - x, row - y), width, &At(left, row));
    }
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    // Pasting at (-3, 0) puts column 3 into column 0. What lies outside this picture keeps the
    // transparent fill.
    part.Paste(*this, -x, -y);
    return part;
}

}  // namespace engine
