#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/page_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// Carries out draw lists, and holds everything that lives in the graphics driver. Owned by the renderer.
class Device {
public:
    enum class Output { Window, Memory };

    /// Throws `FatalError` when the content lacks the basic shader.
    Device();

    void Draw(const DrawList& list, Output output);
    Bitmap Capture(const DrawList& list);
    void Finish() const { glFinish(); }

private:
    enum class Variant { Plain, Textured, Outline };

    /// Null when the shader is broken.
    const Program* Use(const ShaderPtr& shader, Variant variant, const Material* material);

    void PreparePages(const DrawList& list);
    void DrawFigures(const DrawList& list);
    void DrawMesh(const DrawList& list, const DrawList::PosedMesh& posed, const Mat4& toSheet);
    void DrawQuads(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch);

    ShaderPtr m_quadShader;
    std::map<std::pair<ShaderPtr, Variant>, Program> m_programs;
    PageCache m_pages;
    Target m_sheet{true};
    Target m_memory{false};
    /// Two triangles for each quad; it only grows.
    std::vector<std::uint32_t> m_quadIndices;
};

}  // namespace engine::gl
