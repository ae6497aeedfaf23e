/*
 * Reads back what the camera on the same object sees, or a solid black picture of the same size
 * when there is no camera.
 */
#include "engine/render/render_texture.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace engine {

void RenderTexture::Describe(Fields& fields) { fields("width", m_width)("height", m_height); }

Bitmap RenderTexture::ReadPixels() const {
    const Ref<Camera> camera = Object().Get<Camera>();
    return camera ? Renderer::Capture(*camera, m_width, m_height) : Bitmap(m_width, m_height, {0, 0, 0, 255});
}

}  // namespace engine
