/*
 * Turns shapes in an object's plane into clip-space quads with premultiplied colours and appends
 * them to the draw list. Begin derives the matrices from the current view, so SetView has to come
 * before it; it also resets opacity, blending and material for each object. The quad shapes end in
 * Add, which drops what cannot be seen, joins neighbours of equal style into batches, and starts
 * the list afresh when an opaque quad hides everything before it.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::uint8_t kFull = 255;

/// The corners of `rect`, anticlockwise from its least.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Rectangles that merely touch at an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

Painter::Painter(DrawList& list, Vec2 size) : m_list(list), m_clip{{0, 0}, size} {
    m_list.size = size;
    m_list.background = {0, 0, 0, 1};
    Restart();
}

void Painter::Quad(const Texture* texture, const Rect& rect, Color color, const Rect& part) {
    const Pixel tint = Premultiplied(color);
    const auto positions = CornersOf(rect);
    const auto points = CornersOf(texture ? Rect{texture->PagePoint(part.min), texture->PagePoint(part.max)} : part);
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = MakeCorner(positions[i], points[i], tint);
    Add(corners, StyleOf(texture));
}

void Painter::Quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    Corners placed;
    std::ranges::transform(corners, placed.begin(), [&](const Vertex& vertex) {
        const Vec2 point = texture ? texture->PagePoint(vertex.uv) : vertex.uv;
        return MakeCorner(vertex.position, point, Premultiplied(vertex.color));
    });
    Add(placed, StyleOf(texture));
}

void Painter::Sliced(const Texture& texture, const Rect& rect, Color color, float borderScale, bool fillCenter) {
    const Vec4 border = texture.Border();
    // The border holds left, top, right and bottom in x, y, z and w; y points up here, so the
    // bottom belongs to the low side.
    const Vec2 low(border.x, border.w);
    const Vec2 high(border.z, border.y);
    // Both axes shrink alike, so that round corners stay round.
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        // Borders of 20 and 20 in a width of 30 give a scale of at most 30 / 40 = 0.75, so each
        // takes 15 and the middle vanishes.
        if (both > 0) borderScale = std::min(borderScale, std::max(rect.Size()[axis], 0.0f) / both);
    }

    const Vec2 edges[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    // Unlike the edges, these ignore the scale: a shrunken border still shows its whole strip of
    // the texture.
    const Vec2 points[] = {Vec2(0), low / texture.Size(), 1.0f - high / texture.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (slice.Size().x <= 0 || slice.Size().y <= 0 || (x == 1 && y == 1 && !fillCenter)) continue;
            Quad(&texture, slice, color, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}});
        }
    }
}

void Painter::PageQuad(TexturePage& page, const Rect& rect, const Rect& pixels, Color top, Color bottom) {
    const auto positions = CornersOf(rect);
    // Page pixels count downwards, so the rectangle's lower edge takes the greater y.
    const auto points = CornersOf({{pixels.min.x, pixels.max.y}, {pixels.max.x, pixels.min.y}});
    const Pixel tints[] = {Premultiplied(bottom), Premultiplied(top)};
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners 0 and 1 are the lower ones and 2 and 3 the upper, hence i / 2 picks the tint.
        corners[i] = MakeCorner(positions[i], points[i] / page.Size(), tints[i / 2]);
    }
    Add(corners, {.page = &page});
}

void Painter::Transform(const Mat4& planeToObject) {
    // Multiplying on the right makes repeated calls nest, each in the plane of the one before.
    m_toWorld *= planeToObject;
    m_toClip *= planeToObject;
}

void Painter::FaceViewer() {
    Mat4 facing = glm::mat4_cast(m_view.rotation);
    // The lengths of the old axes are the object's scale, which the view's rotation alone would
    // lose.
    for (int axis = 0; axis < 3; ++axis) facing[axis] *= glm::length(Vec3(m_toWorld[axis]));
    facing[3] = m_toWorld[3];
    m_toWorld = facing;
    m_toClip = m_view.worldToClip * facing;
}

float Painter::PixelsPerUnit() const {
    return glm::distance(ToPixels(m_toClip[3]), ToPixels(m_toClip[3] + m_toClip[1]));
}

float Painter::PixelsPerWorldUnit() const {
    // With w = 0 this is a direction, so the view's translation stays out of it.
    const Vec4 oneUp = m_view.worldToClip * Vec4(m_view.rotation * Vec3(0, 1, 0), 0);
    return glm::distance(ToPixels(m_toClip[3]), ToPixels(m_toClip[3] + oneUp));
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    const Vec4 position = m_toClip * Vec4(point, 0, 1);
    const Vec2 pixel = ToPixels(position);
    // The columns are the pixel steps for one unit along x and y, and the inverse turns the
    // rounding back into units. At 2 pixels to a unit, a point at pixel 10.6 moves by 0.4 / 2 =
    // 0.2. A plane seen edge-on has no inverse, and the point stays.
    const glm::mat2 step(ToPixels(position + m_toClip[0]) - pixel, ToPixels(position + m_toClip[1]) - pixel);
    return glm::determinant(step) == 0 ? point : point + glm::inverse(step) * (glm::round(pixel) - pixel);
}

void Painter::Fill(Color color) {
    Restart();
    m_list.background = color;
}

void Painter::Begin(const SceneObject& object, float opacity) {
    m_toWorld = object.WorldMatrix();
    m_toClip = m_view.worldToClip * m_toWorld;
    m_opacity = opacity;
    m_isAdditive = false;
    m_material = nullptr;
}

Rect Painter::ClipWithin(const Rect& rect) const {
    // Starts inside out so that the first corner sets both ends. Corners are clamped to the
    // clipping, so a rectangle wholly to one side comes out empty.
    Rect covered{m_clip.max, m_clip.min};
    for (const Vec2& corner : CornersOf(rect)) {
        const Vec2 pixel = glm::clamp(glm::round(ToPixels(m_toClip * Vec4(corner, 0, 1))), m_clip.min, m_clip.max);
        covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
    }
    return covered;
}

DrawList::Corner Painter::MakeCorner(Vec2 position, Vec2 pagePoint, Pixel color) const {
    // The plane's z is 0, so the matrix's third column drops out.
    return {m_toClip[0] * position.x + m_toClip[1] * position.y + m_toClip[3], pagePoint, color};
}

Pixel Painter::Premultiplied(Color color) const {
    const float alpha = std::clamp(color.a * m_opacity, 0.0f, 1.0f);
    const Vec4 straight(color.r, color.g, color.b, m_isAdditive ? 0 : 1);
    // Adding 0.5 rounds, as the conversion truncates: red at alpha 0.5 gives 127.5 + 0.5, so (128,
    // 0, 0, 128). Additive colours keep their red, green and blue but store alpha 0.
    const glm::u8vec4 bytes(glm::clamp(straight, 0.0f, 1.0f) * (alpha * kFull) + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Vec2 Painter::ToPixels(Vec4 clipPosition) const {
    return (Vec2(clipPosition) / clipPosition.w + 1.0f) * 0.5f * m_list.size;
}

DrawList::Style Painter::StyleOf(const Texture* texture) const {
    // A quad with a material never counts as opaque, since the alpha its shader produces is not
    // known here.
    if (!texture) return {.material = m_material, .isOpaque = !m_material};
    return {.page = &texture->Page(),
            .material = m_material,
            .repeats = texture->Repeats(),
            .isOpaque = texture->IsOpaque() && !m_material};
}

void Painter::Add(const Corners& corners, DrawList::Style style) {
    Rect bounds{m_clip.max, m_clip.min};
    bool isVisible = false;
    bool reachesBehindViewer = false;
    for (const DrawList::Corner& corner : corners) {
        const Vec2 pixel = ToPixels(corner.position);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
        // Compares the whole pixel, not just alpha, because additive colours have alpha 0 and
        // still show.
        isVisible |= corner.color != Pixel{};
        // Such a corner has no meaningful pixel position, so the bounds cannot be used to reject
        // the quad.
        reachesBehindViewer |= corner.position.w <= 0;
        style.isOpaque &= corner.color.a == kFull;
    }
    if (!isVisible || !(reachesBehindViewer || Overlap(bounds, m_clip))) return;

    if (style.isOpaque && !reachesBehindViewer && CoversAll(corners)) {
        Restart();
        m_list.needsClearing = false;
    }
    style.clip = m_clip;
    // Only the last batch is extended, which keeps the order of painting.
    if (m_list.batches.empty() || m_list.batches.back().style != style) {
        m_list.batches.push_back({style, m_list.quads.size()});
    }
    ++m_list.batches.back().quadCount;
    m_list.quads.push_back(corners);
}

bool Painter::CoversAll(const Corners& corners) const {
    // A pixel is painted when its centre is covered.
    constexpr float kSlack = 0.25f;
    if (m_clip.Size() != m_list.size) return false;
    const auto outermost = CornersOf({Vec2(kSlack), m_list.size - kSlack});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 pixel = ToPixels(corners[i].position);
        // Positive where the corner lies farther from the centre than required. In a 200 by 100
        // picture, corner 0 at x = 0 gives -0.25 * -99.75, which passes; at x = 1 it gives 0.75 *
        // -99.75, which fails. A mirrored or turned quad fails as well and is simply drawn over
        // the rest.
        const Vec2 beyond = (pixel - outermost[i]) * (outermost[i] - m_list.size / 2.0f);
        if (beyond.x < 0 || beyond.y < 0) return false;
    }
    return true;
}

void Painter::Restart() {
    m_list.Clear();
    // The figures placed so far go with the list, so their room on the sheet is free again.
    m_sheetCursor = Vec2(0);
}

}  // namespace engine
