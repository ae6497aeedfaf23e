#pragma once

#include <memory>

#include "engine/render/texture_page.h"

namespace engine {

/// A picture to draw: a region of a page, with its natural size and nine-slice border. Shared and never changed.
class Texture {
public:
    static constexpr std::string_view kExtension = ".texture";
    static std::shared_ptr<Texture> Decode(std::string_view bytes, AssetStore& store);

    static std::shared_ptr<Texture> FromBitmap(Bitmap pixels);
    /// From the bytes of a PNG or JPEG file; null when they are not a picture.
    static std::shared_ptr<Texture> FromFileBytes(std::string_view file);

    /// All of `page`, a design unit to a pixel.
    explicit Texture(std::shared_ptr<TexturePage> page);

    /// In design units.
    Vec2 Size() const { return m_size; }
    /// Left, top, right and bottom, in design units; zero for a picture that stretches evenly.
    Vec4 Border() const { return m_border; }
    bool Repeats() const { return m_repeats; }
    bool IsOpaque() const { return m_isOpaque; }

    Bitmap Pixels() const;
    std::string EncodePng() const { return Pixels().EncodePng(); }

    TexturePage& Page() const { return *m_page; }
    /// Where a point of the picture, from (0, 0) at its bottom left to (1, 1), lies on the page, from (0, 0) at the
    /// page's top left to (1, 1).
    Vec2 PagePoint(Vec2 point) const;

private:
    std::shared_ptr<TexturePage> m_page;
    /// In the page's pixels.
    Rect m_region;
    Vec2 m_size;
    Vec4 m_border{0};
    bool m_repeats = false;
    bool m_isOpaque = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
