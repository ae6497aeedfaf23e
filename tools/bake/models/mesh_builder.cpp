/*
 * Builds one mesh from a model's parts. AddPart places a part once, in a ring or with a mirrored
 * twin, and AddSide does each placement from scratch: it shapes the solid, lays the decals on it
 * in the part's own space, and only then moves everything into the model through Emit. During one
 * AddSide, m_side, m_pieces and m_footprints hold that placement's state, with the solid first in
 * m_pieces. Finish comes last and uses the builder up.
 */
#include "bake/models/mesh_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>
#include <limits>

#include "bake/models/shapes.h"

namespace bake::models {
namespace {

using engine::ModelVertex;

constexpr float kLayerLift = 0.0008f;
constexpr int kDeepestGroup = 8;
constexpr float kFar = std::numeric_limits<float>::max();

// Turns about z first, then x, then y.
glm::mat4 Rotation(glm::vec3 degrees) {
    const glm::vec3 turn = glm::radians(degrees);
    return glm::eulerAngleYXZ(turn.y, turn.x, turn.z);
}

std::pair<glm::vec3, glm::vec3> Bounds(const Surface& surface) {
    glm::vec3 low(kFar), high(-kFar);
    for (const Surface::Point& point : surface.points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    return {low, high};
}

glm::vec2 Heights(const Surface& surface) {
    const auto [low, high] = Bounds(surface);
    return {low.y, high.y};
}

/// The picture lies on the part as it is seen from the front, where +x is on the left.
glm::vec2 PictureCoordinates(const SourceNode& picture, glm::vec3 position) {
    picture.AllowOnly({"centre", "scale"});
    // With a centre of 0.5 and a scale of 2 on both axes, position (0.1, 0.2) reads the picture at
    // (0.3, 0.1).
    return picture["centre"].Pair() - glm::vec2(position) * picture["scale"].Pair();
}

}  // namespace

MeshBuilder::MeshBuilder(const Rig& rig, const Palette& palette, const PieceLoader& loadPiece, Detail detail)
    : m_rig(rig), m_palette(palette), m_loadPiece(loadPiece), m_detail(detail) {}

void MeshBuilder::AddPart(const SourceNode& part) {
    part.AllowOnly({"ellipsoid", "taper",   "box",    "round",  "capsule", "cone",   "radius",
                    "torus",     "lathe",   "oval",   "rect",   "star",    "blob",   "polygon",
                    "thickness", "at",      "turn",   "scale",  "joint",   "color",  "unlit",
                    "outline",   "picture", "mirror", "around", "fine",    "detail", "decals"});
    if (!Wanted(part)) return;
    const glm::mat4 placement =
        glm::translate(glm::mat4(1), part["at"].Or(glm::vec3(0))) * Rotation(part["turn"].Or(glm::vec3(0)));
    const int copies = part["around"] ? static_cast<int>(part["around"].Positive()) : 1;
    for (int copy = 0; copy < copies; ++copy) {
        // The ring turn comes after the part's own placement, so `at` sets the radius: 4 copies
        // stand at 0, 90, 180 and 270 degrees about the y axis.
        AddSide(part, Rotation({0, 360.0f * copy / copies, 0}) * placement, Rig::Side::Right);
    }
    if (part["mirror"].Or(false)) AddSide(part, glm::scale(glm::mat4(1), {-1, 1, 1}) * placement, Rig::Side::Left);
}

engine::ModelMesh MeshBuilder::Finish() && {
    // The count must be taken before the plain indices are added, since it marks where the
    // outlined triangles end.
    m_mesh.outlinedIndexCount = static_cast<std::uint32_t>(m_mesh.indices.size());
    m_mesh.indices.insert(m_mesh.indices.end(), m_plainIndices.begin(), m_plainIndices.end());
    return std::move(m_mesh);
}

bool MeshBuilder::Wanted(const SourceNode& source) const { return !source["fine"].Or(false) || m_detail.fine; }

void MeshBuilder::AddSide(const SourceNode& part, const glm::mat4& placement, Rig::Side side) {
    const glm::vec3 scale = part["scale"].Or(glm::vec3(1));
    if (scale.x * scale.y * scale.z == 0) part["scale"].Fail("a scale of 0 leaves nothing");
    Piece solid;
    solid.surface = ReadSolid(part, m_detail.solidTolerance / (part["detail"] ? part["detail"].Positive() : 1));
    // Scaling comes before heights and decals, so the colour blend spans the final shape and
    // decals are not stretched with it.
    solid.surface.Transform(glm::scale(glm::mat4(1), scale));
    solid.color = m_palette.Read(part["color"]);
    solid.heights = Heights(solid.surface);
    solid.joint = part["joint"] ? m_rig.Resolve(part["joint"], side) : 0;
    solid.flags = (part["unlit"].Or(false) ? ModelVertex::kUnlit : 0) | (part["picture"] ? ModelVertex::kTextured : 0);
    solid.outlined = part["outline"].Or(true);

    m_side = side;
    // Paint finds the solid at the front, so it must go in before any decal. Footprints kept from
    // the last placement would raise the new decals for nothing.
    m_pieces = {solid};
    m_footprints.clear();
    AddDecals(part["decals"], {.joint = solid.joint, .unlit = part["unlit"].Or(false)}, 0);
    for (Piece& piece : m_pieces) Emit(std::move(piece), placement, part["picture"]);
}

void MeshBuilder::AddDecals(const SourceNode& decals, const Placement& placement, int depth) {
    // A piece that uses itself would never end; depths 0 to 8 are allowed.
    if (depth > kDeepestGroup) decals.Fail("decals nest too deeply; does a piece use itself?");
    for (const SourceNode& decal : decals.Items()) {
        decal.AllowOnly({"oval", "rect", "round", "star", "blob",  "polygon", "line",  "width",  "use",   "decals",
                         "at",   "turn", "scale", "view", "joint", "color",   "unlit", "mirror", "glint", "fine"});
        if (!Wanted(decal)) continue;
        Placement own = placement;
        // `view` adds to the group's. Inside a mirrored copy its sideways angle is reversed, as
        // the copy is seen from the other side.
        own.view += decal["view"].Or(glm::vec2(0)) * glm::vec2(1, placement.copied ? -1 : 1);
        AddDecal(decal, own, depth);
        if (!decal["mirror"].Or(false)) continue;
        // Mirrors about the group's own middle line, before `at` is applied, so a decal at (0.3,
        // 0.1) gets a twin at (-0.3, 0.1). Flipping `copied` makes a copy within a copy count as
        // unmirrored.
        own.plane = glm::scale(own.plane, {-1, 1});
        own.view.y = -own.view.y;
        own.copied = !own.copied;
        AddDecal(decal, own, depth);
    }
}

void MeshBuilder::AddDecal(const SourceNode& decal, Placement placement, int depth) {
    // Both eyes catch the same light, so a glint undoes the mirroring of its eye.
    const bool mirrored = placement.copied != (m_side == Rig::Side::Left);
    // A copied decal and a left side each mirror once; both together cancel out.
    if (mirrored && decal["glint"].Or(false)) placement.plane = glm::scale(placement.plane, {-1, 1});
    // Points are scaled first, then turned, then moved, all within the group's plane.
    placement.plane = glm::translate(placement.plane, decal["at"].Or(glm::vec2(0)));
    placement.plane = glm::rotate(placement.plane, glm::radians(decal["turn"].Or(0.0f)));
    placement.plane = glm::scale(placement.plane, decal["scale"].Or(glm::vec2(1)));
    placement.unlit = decal["unlit"].Or(placement.unlit);
    if (decal["joint"]) placement.joint = m_rig.Resolve(decal["joint"], m_side);

    if (decal["use"]) {
        // The piece's decals start from this placement, and may override its joint and unlit.
        AddDecals(m_loadPiece(decal["use"])["decals"], placement, depth + 1);
    } else if (decal["decals"]) {
        AddDecals(decal["decals"], placement, depth + 1);
    } else {
        Paint(decal, placement);
    }
}

void MeshBuilder::Paint(const SourceNode& decal, const Placement& placement) {
    Patches patches = ReadPatches(decal, m_detail.decalTolerance);
    for (Outline& patch : patches) {
        for (glm::vec2& point : patch) point = placement.plane * glm::vec3(point, 1);
    }
    const glm::mat4 view = Rotation({-placement.view.x, placement.view.y, 0});
    // Works on a turned copy of the solid: the transpose undoes the view's rotation, so the
    // viewing direction becomes +z, as Project expects. A view of (30, 0) looks from 30 degrees
    // above.
    Surface host = m_pieces.front().surface;
    host.Transform(glm::transpose(view));

    Piece piece;
    piece.surface = Project(patches, host);
    if (piece.surface.triangles.empty()) decal.Fail("the decal misses its part");
    // Back in the part's space, where the footprints of decals with different views can be
    // compared.
    piece.surface.Transform(view);
    const float lift = kLayerLift * static_cast<float>(TakeLayer(piece.surface, placement.joint));
    for (Surface::Point& point : piece.surface.points) point.position += point.normal * lift;
    piece.color = m_palette.Read(decal["color"]);
    // The colour blend runs over the decal's own height, not the part's.
    piece.heights = Heights(piece.surface);
    piece.joint = placement.joint;
    piece.flags = placement.unlit ? ModelVertex::kUnlit : 0;
    m_pieces.push_back(std::move(piece));
}

// Puts a decal one layer above the highest one it overlaps, so later decals lie on top: over
// layers 1 and 3 it takes 4, a lift of 0.0032. Boxes may overlap where the shapes do not, which
// costs only a needless layer. Joints that the rig counts as alternatives may share one.
int MeshBuilder::TakeLayer(const Surface& decal, std::uint8_t joint) {
    const auto [low, high] = Bounds(decal);
    int layer = 1;
    for (const Footprint& other : m_footprints) {
        const bool overlaps = glm::all(glm::lessThanEqual(low, other.high + kLayerLift)) &&
                              glm::all(glm::lessThanEqual(other.low, high + kLayerLift));
        if (overlaps && !m_rig.AreAlternatives(joint, other.joint)) layer = std::max(layer, other.layer + 1);
    }
    m_footprints.push_back({low, high, joint, layer});
    return layer;
}

void MeshBuilder::Emit(Piece piece, const glm::mat4& placement, const SourceNode& picture) {
    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    // Colour and picture follow the unplaced positions, so turning a part does not shift them.
    const std::vector<Surface::Point> local = piece.surface.points;
    piece.surface.Transform(placement);
    // Keeps a flat piece from dividing by 0. With heights from -1 to 3, y = 2 lies 0.75 of the way
    // to the top colour.
    const float height = std::max(piece.heights.y - piece.heights.x, kLayerLift);
    for (std::size_t i = 0; i < local.size(); ++i) {
        const float up = (local[i].position.y - piece.heights.x) / height;
        const glm::u8vec3 color(glm::round(glm::mix(piece.color.bottom, piece.color.top, up)));
        m_mesh.vertices.push_back({.position = piece.surface.points[i].position,
                                   .normal = piece.surface.points[i].normal,
                                   .uv = picture ? PictureCoordinates(picture, local[i].position) : glm::vec2(0),
                                   .color = {color.r, color.g, color.b, 255},
                                   .joint = piece.joint,
                                   .flags = piece.flags});
    }
    std::vector<std::uint32_t>& indices = piece.outlined ? m_mesh.indices : m_plainIndices;
    for (const auto& triangle : piece.surface.triangles) {
        for (const std::uint32_t corner : triangle) indices.push_back(first + corner);
    }
}

}  // namespace bake::models
