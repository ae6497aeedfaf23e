/*
 * Pairs a framebuffer with a colour texture, and with a depth buffer if asked for, whose storage
 * is replaced only when the requested size differs from the last one.
 */
#include "engine/render/gl/target.h"

namespace engine::gl {

void Target::Bind(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    if (size != m_size) {
        // The framebuffer is already bound here, which Allocate relies on: it attaches to
        // whichever one is current.
        m_size = size;
        Allocate();
    }
    glViewport(0, 0, size.x, size.y);
}

void Target::Allocate() {
    glBindTexture(GL_TEXTURE_2D, m_color.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.Name(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!m_hasDepth) return;

    glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, m_size.x, m_size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Name());
}

}  // namespace engine::gl
