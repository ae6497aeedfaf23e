/*
 * Makes textures from a JSON description, a bitmap or the bytes of a picture file, and maps points
 * of a picture to its page. `Decode` picks a region of a page that other textures may share, while
 * the other two wrap a whole page made for them alone.
 */
#include "engine/render/texture.h"

#include "engine/assets/json_document.h"

namespace engine {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, AssetStore& store) {
    const JsonDocument json(bytes);
    const Value source = json.Root();
    auto page = store.Load<TexturePage>(source["page"].AsText());
    // The code below relies on `Fail` not returning, since it uses the page at once.
    if (!page) source.Fail("its page is missing");

    const Vec4 rect = source["rect"].AsVec4();
    // The source gives a corner and a size: 10, 20, 30, 40 spans (10, 20) to (40, 60).
    const Rect region{{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}};
    const Rect whole{{0, 0}, page->Size()};
    if (!whole.Contains(region.min) || !whole.Contains(region.max)) source.Fail("it lies outside its page");

    auto texture = std::make_shared<Texture>(std::move(page));
    texture->m_region = region;
    texture->m_size = source["size"].AsVec2();
    if (texture->m_size.x <= 0 || texture->m_size.y <= 0) source.Fail("it has no size");
    if (const auto border = source.Find("border")) texture->m_border = border->AsVec4();
    if (const auto repeat = source.Find("repeat")) texture->m_repeats = repeat->AsBool();
    if (const auto opaque = source.Find("opaque")) texture->m_isOpaque = opaque->AsBool();
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap pixels) {
    return std::make_shared<Texture>(std::make_shared<TexturePage>(std::move(pixels)));
}

std::shared_ptr<Texture> Texture::FromFileBytes(std::string_view file) {
    std::optional<Bitmap> pixels = Bitmap::Decode(file);
    return pixels ? FromBitmap(std::move(*pixels)) : nullptr;
}

// `page` is empty once moved from, so the rest reads `m_page`, which must stay declared before the
// members set from it.
Texture::Texture(std::shared_ptr<TexturePage> page)
    : m_page(std::move(page)), m_region{{0, 0}, m_page->Size()}, m_size(m_page->Size()) {}

Bitmap Texture::Pixels() const {
    const glm::ivec2 corner(m_region.min);
    const glm::ivec2 size(m_region.Size());
    return m_page->Read(corner.x, corner.y, size.x, size.y);
}

Vec2 Texture::PagePoint(Vec2 point) const {
    // Flips y, as the page counts from the top. For a region from (10, 20) to (30, 60) on a
    // 100x100 page, the picture's bottom left (0, 0) becomes (0.1, 0.6).
    return (m_region.min + m_region.Size() * Vec2(point.x, 1 - point.y)) / m_page->Size();
}

}  // namespace engine
