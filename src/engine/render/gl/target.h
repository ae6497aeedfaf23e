#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A texture to draw into, with or without depth.
class Target {
public:
    explicit Target(bool hasDepth) : m_hasDepth(hasDepth) {}

    /// Directs drawing here. A change of size loses the picture.
    void Bind(glm::ivec2 size);

    glm::ivec2 Size() const { return m_size; }
    GLuint TextureName() const { return m_color.Name(); }

private:
    void Allocate();

    bool m_hasDepth;
    glm::ivec2 m_size{0};
    FramebufferHandle m_framebuffer;
    TextureHandle m_color;
    RenderbufferHandle m_depth;
};

}  // namespace engine::gl
