#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Straight (not premultiplied) 8-bit RGBA.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top left. A plain value, usable on any thread.
class Bitmap {
public:
    /// No side is longer, which is also the most that every graphics driver we run on can hold.
    static constexpr int kMaxSide = 8192;
    static constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, damaged or too large.
    static std::optional<Bitmap> Decode(std::string_view file);
    std::string EncodePng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_pixels[Index(x, y)]; }
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }

    /// Copies `source` with its top left corner at (x, y); what falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Cropped(int x, int y, int width, int height) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace engine
