/*
 * Turns textures into PNG files in the data folder and back. `PathOf` builds the path for saving
 * and reading alike, and for the file URLs of `MainMono`, so a change to it cuts the game off from
 * pictures already saved.
 */
#include "framework/picture_handle.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "framework/main_mono.h"

namespace proDrav {
namespace {

using engine::Texture;

engine::TexturePtr Capture(const engine::RenderTexture& source) { return Texture::FromBitmap(source.ReadPixels()); }

bool Write(const Texture& picture, const std::string& path) {
    return engine::WriteFileAtomically(path, picture.EncodePng());
}

}  // namespace

std::string PictureHandle::PathOf(std::string_view name) {
    return fmt::format("{}/{}.jpg", engine::Settings().dataDir, name);
}

engine::TexturePtr PictureHandle::SaveScreenshot(int index) const {
    TexturePtr picture = Capture(*Com->m_renGet);
    const std::string path = PathOf(HouseName(index));
    // The picture is returned whether or not the write succeeds. Saving the same index again
    // replaces the file.
    if (Write(*picture, path)) engine::Log("截屏了一张照片: {}", path);
    return picture;
}

engine::TexturePtr PictureHandle::SaveWinScreenshot() const {
    TexturePtr picture = Capture(*Com->m_renWin);
    // There is one fixed name, so a new win picture replaces the last.
    Write(*picture, PathOf(kWinName));
    return picture;
}

void PictureHandle::SavePictrue(const Texture& picture, std::string_view name) {
    const std::string path = PathOf(name);
    engine::Log("路径：{}", path);
    Write(picture, path);
}

void PictureHandle::SavePictrue(const engine::RenderTexture& source, std::string_view name) {
    SavePictrue(*Capture(source), name);
}

engine::TexturePtr PictureHandle::ReadPictrue(std::string_view name, Vec2 /*size*/) {
    const std::string path = PathOf(name);
    if (!engine::FileExists(path)) return nullptr;

    // A failed read becomes empty bytes and so ends in the same error as a damaged file. A missing
    // file has already returned null without a log entry.
    TexturePtr picture = Texture::FromFileBytes(engine::ReadFile(path).value_or(""));
    if (!picture) engine::LogError("Cannot read the picture {}", path);
    return picture;
}

}  // namespace proDrav
