#pragma once

#include <unordered_map>

#include "engine/render/gl/handle.h"
#include "engine/render/texture_page.h"

namespace engine::gl {

/// The driver's copies of the texture pages, premultiplied and with smaller versions. Owned by the device.
class PageCache {
public:
    /// Binds the page to the active unit, uploading what the driver lacks. Null is white.
    void Bind(TexturePage* page, bool repeats);
    /// Frees the copies of pages that are gone. Call it before each picture, as addresses come back.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<TexturePage> page;
        TextureHandle texture;
    };

    std::shared_ptr<TexturePage> m_white = std::make_shared<TexturePage>(Bitmap(1, 1, {255, 255, 255, 255}));
    std::unordered_map<const TexturePage*, Copy> m_copies;
};

}  // namespace engine::gl
