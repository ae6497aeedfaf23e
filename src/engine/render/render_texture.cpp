#include "engine/render/render_texture.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace engine {

void RenderTexture::Describe(Fields& fields) { fields("width", m_width)("height", m_height); }

}  // namespace engine
