#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/material.h"

namespace engine::gl {

class PageCache;

/// One compiled variant of a shader. Owned by the device.
class Program {
public:
    /// The uniforms that the device sets; -1, which the driver ignores, where the shader has no use for one.
    struct Inputs {
        GLint uvScale = -1;
        GLint toSheet = -1;
        GLint outlineWidth = -1;
        GLint time = -1;
    };

    /// `defines` goes before the source. A shader that does not compile is logged and cannot be used.
    Program(const Shader& shader, std::string_view defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsUsable() const { return m_isUsable; }
    const Inputs& GetInputs() const { return m_inputs; }

    /// Makes this the program that draws, with the material's value for each uniform whose name starts with "_".
    void Use(const Material* material, PageCache& pages) const;

private:
    struct Parameter {
        std::string name;
        GLenum type = 0;
        GLint location = -1;
        /// Of a texture: where its shader wants to know which part of the page it is.
        GLint region = -1;
    };

    void Compile(GLenum stage, const std::string& source) const;
    void FindUniforms();

    GLuint m_name = glCreateProgram();
    bool m_isUsable = false;
    Inputs m_inputs;
    std::vector<Parameter> m_parameters;
};

}  // namespace engine::gl
