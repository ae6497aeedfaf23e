#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kPixelBytes = sizeof(Pixel);

SDL_Surface* ReadSurface(SDL_RWops* stream) {
    // The library's own start on first use is not safe from several threads.
    [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Pictures also come from the network, so the library's many other formats stay out of reach.
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    return IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
}

SDL_RWops StreamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::clamp(width, 0, kMaxSide)),
      m_height(std::clamp(height, 0, kMaxSide)),
      m_pixels(Index(0, m_height), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    const StreamPtr stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    SurfacePtr surface(stream ? ReadSurface(stream.get()) : nullptr, &SDL_FreeSurface);
    if (!surface || std::max(surface->w, surface->h) > kMaxSide) return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return std::nullopt;
    }

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Data(), surface->w * kPixelBytes);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), m_width, m_height, 32,
                                                                m_width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
                             &SDL_FreeSurface);
    std::string file;
    SDL_RWops stream = StreamInto(file);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    return file;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int width = std::min(x + source.m_width, m_width) - left;
    if (width <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.m_height, m_height); ++row) {
        std::copy_n(&source.At(left - x, row - y), width, &At(left, row));
    }
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    part.Paste(*this, -x, -y);
    return part;
}

}  // namespace engine
