#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/texture_page.h"

namespace engine::gl {

/// The driver's copies of the texture pages, premultiplied and with smaller versions. Owned by the device.
class PageCache {
public:
    PageCache();

    /// Frees the copies of pages that are gone, whose addresses may come back.
    void BeginPicture();
    /// Notes that this picture needs the page. New pages are decompressed side by side, on threads of their own.
    void Prepare(TexturePage& page);
    /// While the copies take too much memory, frees those that have gone unseen for longest.
    void Trim();

    /// Binds the page to the active unit, uploading what the driver lacks. Null is white.
    void Bind(TexturePage* page, bool repeats);

private:
    struct Copy {
        std::weak_ptr<TexturePage> page;
        TextureHandle texture;
        /// Valid until they are uploaded.
        std::future<std::vector<Bitmap>> levels;
        std::size_t pixelCount = 0;
        std::uint64_t lastPicture = 0;
    };

    std::shared_ptr<TexturePage> m_white = std::make_shared<TexturePage>(Bitmap(1, 1, {255, 255, 255, 255}));
    std::unordered_map<const TexturePage*, Copy> m_copies;
    std::uint64_t m_picture = 0;
};

}  // namespace engine::gl
