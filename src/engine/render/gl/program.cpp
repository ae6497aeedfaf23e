/*
 * Builds a shader program from one source text and feeds it a material's values. The constructor
 * compiles the text once for each stage, links it and, if that works, lists the uniforms. `Use`
 * then walks that list on each call and asks the material for every value by name. A failure is
 * logged and leaves the program marked unusable, which callers must check before they use it.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/gl/page_cache.h"

namespace engine::gl {
namespace {

// The version has to be the first line of a shader, so this goes before all defines.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kRegionSuffix = "_Region";
constexpr GLsizei kTextRoom = 1024;

void SetTexture(const Texture* texture, GLint region, PageCache& pages) {
    // Without a texture the white page is bound and the region left alone, since a look-up gives
    // white anywhere.
    pages.Bind(texture ? &texture->Page() : nullptr, texture && texture->Repeats());
    if (!texture) return;
    const Vec2 topLeft = texture->PagePoint({0, 1});
    const Vec2 size = texture->PagePoint({1, 0}) - topLeft;
    glUniform4f(region, topLeft.x, topLeft.y, size.x, size.y);
}

}  // namespace

Program::Program(const Shader& shader, std::string_view defines) {
    Compile(GL_VERTEX_SHADER, fmt::format("{}#define VERTEX\n{}{}", kPreamble, defines, shader.source));
    // Lacks the `VERTEX` define, by which the shared source tells its two stages apart.
    Compile(GL_FRAGMENT_SHADER, fmt::format("{}{}{}", kPreamble, defines, shader.source));
    glLinkProgram(m_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    m_isUsable = isLinked == GL_TRUE;
    if (m_isUsable) {
        FindUniforms();
    } else {
        std::array<char, kTextRoom> report{};
        glGetProgramInfoLog(m_name, kTextRoom, nullptr, report.data());
        LogError("A shader does not link: {}", report.data());
    }
}

Program::~Program() { glDeleteProgram(m_name); }

void Program::Use(const Material* material, PageCache& pages) const {
    glUseProgram(m_name);
    if (!material) return;

    // Unit 0 is for the page of the quads.
    int unit = 1;
    // Textures take units 1, 2 and so on in the order of the list. Uniforms of other types are
    // passed over.
    for (const Parameter& parameter : m_parameters) {
        if (parameter.type == GL_FLOAT) {
            glUniform1f(parameter.location, material->GetFloat(parameter.name));
        } else if (parameter.type == GL_FLOAT_VEC4) {
            const Color color = material->GetColor(parameter.name);
            glUniform4f(parameter.location, color.r, color.g, color.b, color.a);
        } else if (parameter.type == GL_SAMPLER_2D) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glUniform1i(parameter.location, unit++);
            SetTexture(material->GetTexture(parameter.name).get(), parameter.region, pages);
            // `PageCache::Bind` works on the active unit, so the quads' page would otherwise
            // replace this texture.
            glActiveTexture(GL_TEXTURE0);
        }
    }
}

void Program::Compile(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled != GL_TRUE) {
        std::array<char, kTextRoom> report{};
        glGetShaderInfoLog(shader, kTextRoom, nullptr, report.data());
        LogError("A shader does not compile: {}", report.data());
    }
    // A stage that failed is attached all the same; linking then fails and marks the program
    // unusable.
    glAttachShader(m_name, shader);
    // The driver only marks an attached shader, and frees it along with the program.
    glDeleteShader(shader);
}

void Program::FindUniforms() {
    const auto find = [this](const std::string& name) { return glGetUniformLocation(m_name, name.c_str()); };
    m_inputs = {find("u_uvScale"), find("u_toSheet"), find("u_outlineWidth"), find("u_time")};

    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, kTextRoom> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, i, kTextRoom, nullptr, &size, &type, text.data());
        const std::string name = text.data();
        // A leading underscore marks a material's parameter. Regions are skipped because each is
        // stored with its texture: `_MainTex` looks up `_MainTex_Region`. If there is none the
        // location is -1, which `glUniform4f` ignores.
        if (!name.starts_with('_') || name.ends_with(kRegionSuffix)) continue;
        m_parameters.push_back({name, type, find(name), find(std::string(name).append(kRegionSuffix))});
    }
}

}  // namespace engine::gl
