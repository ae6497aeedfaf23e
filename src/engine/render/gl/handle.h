#pragma once

#include <GLES3/gl3.h>

/// All that speaks to OpenGL ES. Everything here needs the window's context, and so the main thread.
namespace engine::gl {

/// Owns one of the driver's objects.
template <auto kGenerate, auto kDelete>
class Handle {
public:
    Handle() { kGenerate(1, &m_name); }
    ~Handle() { kDelete(1, &m_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Name() const { return m_name; }

private:
    GLuint m_name = 0;
};

using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace engine::gl
