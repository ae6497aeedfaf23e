/*
 * Poses the meshes of one figure on the CPU, straight into pixels, and reserves a rectangle for it
 * on a sheet that the figures of the draw list share. Vertices, meshes and a figure record go into
 * the list, followed by one quad that shows the rectangle at the figure's place on the screen. A
 * figure's extent is known only once it is posed, so its data is appended first and taken back
 * when nothing of it falls inside the clip.
 */
#include <algorithm>
#include <limits>

#include "engine/render/painter.h"

namespace engine {
namespace {

/// Figures stand side by side in rows of this width, in the screen's pixels, unless one is wider.
constexpr float kSheetWidth = 512;
/// An outline thinner than this would fade away on a small window.
constexpr float kThinnestOutline = 1.25f;

// Starts inside out, so the first vertex sets both corners. A figure without vertices keeps it
// that way and is dropped for its negative size.
struct Box {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// Appends the posed vertices. A figure is small in the view, so even under perspective one scale serves all of it.
void Pose(const Painter::Part& part, const Mat4& worldToPixels, std::vector<DrawList::PosedVertex>& posed, Box& box) {
    Model::Palette joints;
    std::ranges::transform(part.joints, joints.begin(), [&](const Mat4& joint) { return worldToPixels * joint; });

    const std::size_t first = posed.size();
    posed.resize(first + part.mesh->vertices.size());
    // Taken after the resize, which may move the storage.
    DrawList::PosedVertex* out = posed.data() + first;
    for (const ModelVertex& vertex : part.mesh->vertices) {
        const Mat4& joint = joints[vertex.joint];
        out->position = joint * Vec4(vertex.position, 1);
        out->normal = glm::mat3(joint) * vertex.normal;
        box = {glm::min(box.min, out->position), glm::max(box.max, out->position)};
        ++out;
    }
}

}  // namespace

void Painter::Figure(std::span<const Part> parts) {
    // The clip position of the object's origin; a `w` of zero or less puts it level with the
    // viewer or behind.
    const Vec4 anchor = m_toClip[3];
    if (anchor.w <= 0) return;
    const float pixelsPerUnit = PixelsPerWorldUnit();
    Mat4 worldToPixels(glm::mat3_cast(glm::conjugate(m_view.rotation)) * pixelsPerUnit);
    // Moves the origin onto its own pixel. With no rotation, 100 pixels to a unit, the origin at x
    // = 3 and its pixel at 400, the shift is 400 - 300 = 100, and a vertex at x = 3.5 lands on
    // 450.
    worldToPixels[3] = Vec4(Vec3(ToPixels(anchor), 0) - glm::mat3(worldToPixels) * Vec3(m_toWorld[3]), 1);

    const std::size_t firstMesh = m_list.meshes.size();
    const std::size_t firstVertex = m_list.vertices.size();
    Box box;
    float margin = 0;
    for (const Part& part : parts) {
        const float outlineWidth = std::max(part.outlineWidth * pixelsPerUnit, kThinnestOutline);
        m_list.meshes.push_back({part.mesh, part.material, m_list.vertices.size(), outlineWidth});
        Pose(part, worldToPixels, m_list.vertices, box);
        margin = std::max(margin, outlineWidth);
    }

    const Rect onScreen{glm::max(glm::floor(Vec2(box.min) - margin), m_clip.min),
                        glm::min(glm::ceil(Vec2(box.max) + margin), m_clip.max)};
    // Put as a negation so that a size that is not a number is dropped too.
    if (!(onScreen.Size().x > 0 && onScreen.Size().y > 0)) {
        m_list.meshes.resize(firstMesh);
        m_list.vertices.resize(firstVertex);
        return;
    }

    const Vec2 sheetCorner = PlaceOnSheet(onScreen.Size());
    m_list.figures.push_back({onScreen, sheetCorner, box.min.z - margin, box.max.z + margin, firstMesh, parts.size()});

    const auto corner = [&](Vec2 share) {
        const Vec2 offset = onScreen.Size() * share;
        // From pixels to the range -1 to 1: pixel 600 of 800 becomes 0.5.
        const Vec4 position((onScreen.min + offset) / m_list.size * 2.0f - 1.0f, 0, 1);
        return DrawList::Corner{position, sheetCorner + offset, Premultiplied({})};
    };
    Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, {.showsFigures = true});
}

// Fills rows from left to right. Sizes 300x100, 200x150 and 100x50 land at (0, 0), (300, 0) and
// (0, 150): the third would reach 600, past 512, so it opens a row below the tallest so far. A
// figure wider than the sheet still gets a place, since an empty row takes any width.
Vec2 Painter::PlaceOnSheet(Vec2 size) {
    if (m_sheetCursor.x > 0 && m_sheetCursor.x + size.x > kSheetWidth) m_sheetCursor = {0, m_list.sheetSize.y};
    const Vec2 corner = m_sheetCursor;
    m_sheetCursor.x += size.x;
    m_list.sheetSize = glm::max(m_list.sheetSize, corner + size);
    return corner;
}

}  // namespace engine
