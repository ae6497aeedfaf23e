#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset_store.h"
#include "engine/assets/blob.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// The sheet of pixels that one or many textures lie on, shared by them. It knows nothing of the graphics driver:
/// the renderer uploads it when it is first drawn, and until then a baked page is not even decompressed.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    static constexpr std::string_view kExtension = ".png";
    static std::shared_ptr<TexturePage> Decode(const Blob& bytes, AssetStore& store);

    /// Rows `first` up to, but without, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// Throws unless `png` begins like a PNG file.
    explicit TexturePage(Blob png);
    /// A page that `Write` can change, such as a glyph atlas. Make it with `std::make_shared`.
    explicit TexturePage(Bitmap pixels);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }

    /// A copy of a part of the page; see-through where the file is damaged.
    Bitmap Read(int x, int y, int width, int height) const;
    /// Replaces a part of a page that was made from pixels. Also fine in the middle of drawing.
    void Write(int x, int y, const Bitmap& pixels);

    /// Such a page never changes, so any thread may read it.
    bool IsCompressed() const { return !m_png.View().empty(); }
    /// A page that is written to is drawn at its own resolution and needs no smaller copies.
    bool IsWritten() const { return m_isWritten; }
    /// What was written since the last call.
    Rows TakeChanges();

private:
    Blob m_png;
    Bitmap m_pixels;
    int m_width = 0;
    int m_height = 0;
    bool m_isWritten = false;
    Rows m_changes;
};

}  // namespace engine
