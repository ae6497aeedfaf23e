/*
 * Turns a draw list into OpenGL calls. A picture first readies its texture pages, then draws its
 * figures onto the spare sheet, and last draws all quads to the window or to memory, some of them
 * reading that sheet. Both kinds of drawing get their shader through `Use`, which builds programs
 * on first need. Driver state carries over between steps, so each step switches off what the next
 * does not expect, such as the scissor test before a clear.
 */
#include "engine/render/gl/device.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/frame_time.h"
#include "engine/core/guard.h"
#include "engine/render/model.h"

namespace engine::gl {
namespace {

/// The locations that shaders give their vertex inputs.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kFlags };

/// Sheet texels to a screen pixel, each way. One bilinear look-up then averages four samples.
constexpr int kFineness = 2;
/// The sheet's sides are multiples of this, so that it keeps its size while figures move.
constexpr int kSheetStep = 128;
/// Shaders get the time modulo this, while a float still holds it well. Whole frequencies loop without a jump.
constexpr double kTimePeriod = 200 * glm::pi<double>();

constexpr std::string_view kMainTexture = "_MainTex";

constexpr std::size_t kQuadCorners = 4;
// Both triangles share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint32_t, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Scissor(Vec2 corner, Vec2 size) {
    const glm::ivec4 box(corner, size);
    glScissor(box.x, box.y, box.z, box.w);
}

/// All geometry is new every frame, so it is read straight from the draw list's memory.
template <class Vertex, class Member>
void Feed(Attribute attribute, const Vertex* vertices, Member Vertex::*member, GLenum type = GL_FLOAT) {
    // Counts floats or bytes: a `Vec4` and a `Pixel` both give 4. Only colours are scaled to 0..1;
    // flags reach the shader as 0..255. The driver reads the memory at the draw call, so the
    // vertices must stay in place until then.
    const auto count = static_cast<GLint>(sizeof(Member) / (type == GL_FLOAT ? sizeof(float) : 1));
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == kColor, sizeof(Vertex), &(vertices->*member));
}

void DrawTriangles(const std::uint32_t* indices, std::size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices);
}

/// Clearing costs by the whole sheet, so it shrinks again, but not at every small change.
int SheetSide(int current, float wanted) {
    // Rounds up to a whole step: 200 pixels need 400 texels and so get 512. A side of 640 is then
    // kept, being just one step too large, while 768 shrinks to 512.
    const int needed = (static_cast<int>(wanted) * kFineness + kSheetStep - 1) / kSheetStep * kSheetStep;
    return current < needed || current > needed + kSheetStep ? needed : current;
}

}  // namespace

Device::Device() : m_quadShader(Resources().Load<Shader>("Shader/Quad")) {
    if (!m_quadShader) {
        throw FatalError("The shaders are missing; build the game's content again", "着色器缺失，请重新构建游戏内容。");
    }
    // Colours are premultiplied, so the source is added without being scaled by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Decides which side `glCullFace` means in the two passes of `DrawMesh`.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void Device::Draw(const DrawList& list, Output output) {
    // Pages come first, so that those decompressed on other threads can get on while the figures
    // are drawn. Figures must precede the binding of the output, because they bind the sheet as
    // their own target.
    PreparePages(list);
    if (!list.figures.empty()) DrawFigures(list);

    const glm::ivec2 size(list.size);
    if (output == Output::Memory) {
        m_memory.Bind(size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
    }
    if (list.needsClearing) {
        glClearColor(list.background.r, list.background.g, list.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!list.quads.empty()) DrawQuads(list);
}

Bitmap Device::Capture(const DrawList& list) {
    Draw(list, Output::Memory);
    Bitmap picture(m_memory.Size().x, m_memory.Size().y);
    const int width = picture.Width();
    const int height = picture.Height();
    // Reads from the target that `Draw` has left bound.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // The driver's rows run from the bottom.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
    }
    return picture;
}

const Program* Device::Use(const ShaderPtr& shader, Variant variant, const Material* material) {
    // Indexed by `Variant`, so the order must match the enum's.
    static constexpr std::string_view kDefines[] = {"", "#define TEXTURED\n", "#define OUTLINE\n"};
    const std::string_view defines = kDefines[static_cast<std::size_t>(variant)];
    // The program is built only when the pair is not yet in the map. A broken one stays there too,
    // so its errors are logged once and not every frame.
    const Program& program = m_programs.try_emplace({shader, variant}, *shader, defines).first->second;
    if (!program.IsUsable()) return nullptr;
    program.Use(material, m_pages);
    glUniform1f(program.GetInputs().time, static_cast<float>(std::fmod(Time::Now(), kTimePeriod)));
    return &program;
}

void Device::PreparePages(const DrawList& list) {
    // The order matters: `BeginPicture` starts a new picture number, `Prepare` stamps pages with
    // it, and `Trim` spares those that carry it. Pages left out here, such as a material's further
    // textures, are prepared when they are bound.
    m_pages.BeginPicture();
    for (const DrawList::PosedMesh& posed : list.meshes) {
        if (const TexturePtr texture = posed.material->GetTexture(kMainTexture)) m_pages.Prepare(texture->Page());
    }
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.style.page) m_pages.Prepare(*batch.style.page);
    }
    m_pages.Trim();
}

void Device::DrawFigures(const DrawList& list) {
    m_sheet.Bind({SheetSide(m_sheet.Size().x, list.sheetSize.x), SheetSide(m_sheet.Size().y, list.sheetSize.y)});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Nothing is blended here: a ghost shows only its nearest surface.
    glDisable(GL_BLEND);
    constexpr GLenum kCapabilities[] = {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};
    for (const GLenum capability : kCapabilities) glEnable(capability);
    for (const DrawList::Figure& figure : list.figures) {
        // Shifts the view so that the figure's lower left corner lands on its place on the sheet.
        // With a corner at x = 10, a figure at 300 and a sheet 512 texels wide, the view runs from
        // 290 to 546, and 300 falls on texel 20.
        const Vec2 low = figure.onScreen.min - figure.sheetCorner;
        const Vec2 high = low + Vec2(m_sheet.Size() / kFineness);
        const Mat4 toSheet = glm::orthoLH_NO(low.x, high.x, low.y, high.y, figure.nearest, figure.farthest);
        // Keeps a figure from spilling onto its neighbours' places, as all share one sheet and one
        // depth buffer.
        Scissor(figure.sheetCorner * float{kFineness}, figure.onScreen.Size() * float{kFineness});
        for (std::size_t i = 0; i < figure.meshCount; ++i) DrawMesh(list, list.meshes[figure.firstMesh + i], toSheet);
    }
    for (const GLenum capability : kCapabilities) glDisable(capability);
    // Quads do not feed these two, and their pointers would still lead into the meshes' memory.
    for (const Attribute attribute : {kNormal, kFlags}) glDisableVertexAttribArray(attribute);
}

void Device::DrawMesh(const DrawList& list, const DrawList::PosedMesh& posed, const Mat4& toSheet) {
    const ModelMesh& mesh = *posed.mesh;
    if (mesh.indices.empty()) return;
    // Positions and normals come from this frame's pose, the rest from the model itself. One index
    // picks from both, so the posed vertices must be in the model's order, starting at
    // `firstVertex`.
    Feed(kPosition, &list.vertices[posed.firstVertex], &DrawList::PosedVertex::position);
    Feed(kNormal, &list.vertices[posed.firstVertex], &DrawList::PosedVertex::normal);
    Feed(kUv, mesh.vertices.data(), &ModelVertex::uv);
    Feed(kColor, mesh.vertices.data(), &ModelVertex::color, GL_UNSIGNED_BYTE);
    Feed(kFlags, mesh.vertices.data(), &ModelVertex::flags, GL_UNSIGNED_BYTE);

    const auto pass = [&](Variant variant, GLenum culled, std::size_t indexCount) {
        const Program* program = Use(posed.material->GetShader(), variant, posed.material);
        if (!program) return;
        glUniformMatrix4fv(program->GetInputs().toSheet, 1, GL_FALSE, glm::value_ptr(toSheet));
        glUniform1f(program->GetInputs().outlineWidth, posed.outlineWidth);
        glCullFace(culled);
        DrawTriangles(mesh.indices.data(), indexCount);
    };
    pass(posed.material->GetTexture(kMainTexture) ? Variant::Textured : Variant::Plain, GL_BACK, mesh.indices.size());
    // The outline is the inside of a slightly larger copy.
    pass(Variant::Outline, GL_FRONT, mesh.outlinedIndexCount);
}

void Device::DrawQuads(const DrawList& list) {
    // Adds indices just for quads beyond the most seen so far; quad 2 gets 8, 9, 10, 8, 10, 11.
    for (std::size_t quad = m_quadIndices.size() / kQuadTriangles.size(); quad < list.quads.size(); ++quad) {
        for (const std::uint32_t corner : kQuadTriangles) {
            m_quadIndices.push_back(static_cast<std::uint32_t>(quad * kQuadCorners) + corner);
        }
    }
    const DrawList::Corner* corners = list.quads.front().data();
    Feed(kPosition, corners, &DrawList::Corner::position);
    Feed(kUv, corners, &DrawList::Corner::uv);
    Feed(kColor, corners, &DrawList::Corner::color, GL_UNSIGNED_BYTE);

    for (const DrawList::Batch& batch : list.batches) {
        // A clip as large as the picture cuts nothing off, so the test is left out.
        Switch(GL_SCISSOR_TEST, batch.style.clip.Size() != list.size);
        DrawBatch(batch);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Device::DrawBatch(const DrawList::Batch& batch) {
    const DrawList::Style& style = batch.style;
    const Program* program =
        Use(style.material ? style.material->GetShader() : m_quadShader, Variant::Plain, style.material);
    if (!program) return;

    // Figure quads give pixels on the sheet, and a texture wants 0..1: on a sheet 512 texels wide,
    // pixel 128 becomes 0.5.
    const Vec2 uvScale = style.showsFigures ? float{kFineness} / Vec2(m_sheet.Size()) : Vec2(1);
    glUniform2f(program->GetInputs().uvScale, uvScale.x, uvScale.y);
    // Must follow `Use`, which binds the material's textures to later units and leaves unit 0
    // active for this one.
    style.showsFigures ? glBindTexture(GL_TEXTURE_2D, m_sheet.TextureName()) : m_pages.Bind(style.page, style.repeats);
    Scissor(style.clip.min, style.clip.Size());
    Switch(GL_BLEND, !style.isOpaque);
    DrawTriangles(&m_quadIndices[batch.firstQuad * kQuadTriangles.size()], batch.quadCount * kQuadTriangles.size());
}

}  // namespace engine::gl
