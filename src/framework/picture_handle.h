#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/base_handle.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace proDrav {

/// Keeps pictures in the data folder, as PNG data under a name ending in ".jpg". `ToolsManager` owns it.
/// A write that fails is logged.
class PictureHandle final : public BaseHandle {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    static constexpr std::string_view kWinName = "Win";
    static std::string HouseName(int index) { return "House" + std::to_string(index); }
    static std::string PathOf(std::string_view name);

    void RemoveAtAll() {}

    /// Capture one of the root component's two render textures, and store the picture as well as returning it.
    TexturePtr SaveScreenshot(int index) const;
    TexturePtr SaveWinScreenshot() const;

    static void SavePictrue(const engine::Texture& picture, std::string_view name);
    static void SavePictrue(const engine::RenderTexture& source, std::string_view name);

    /// The picture at its own size, whatever `size` says. Null when the file is missing or no picture.
    static TexturePtr ReadPictrue(std::string_view name, Vec2 size);
};

}  // namespace proDrav
