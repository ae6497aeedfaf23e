/*
 * Cuts flat shapes into convex patches and lays them on a surface as triangles. Fill and Stroke
 * make the patches; Project clips the host's triangles against the edges of each patch in turn and
 * keeps what is left. The clipping needs patches that are convex and run anticlockwise; Project
 * sees to the direction itself.
 */
#include "bake/models/decals.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace bake::models {
namespace {

constexpr float kLeastArea = 1e-9f;

using Polygon = std::vector<Surface::Point>;

float DoubleArea(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

bool IsConvex(const Outline& outline) {
    const float winding = DoubleArea(outline) < 0 ? -1 : 1;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 corner = outline[(i + 1) % count];
        // Every turn must go the way the outline winds. The small allowance lets repeated points
        // and points on a straight line pass despite rounding.
        if (winding * Cross(corner - outline[i], outline[(i + 2) % count] - corner) < -kLeastArea) return false;
    }
    return true;
}

/// What is left of `polygon` on the left of the line from `from` to `to`.
Polygon Clip(const Polygon& polygon, glm::vec2 from, glm::vec2 to) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Surface::Point& a = polygon[i];
        const Surface::Point& b = polygon[(i + 1) % polygon.size()];
        const float sideA = Cross(to - from, glm::vec2(a.position) - from);
        const float sideB = Cross(to - from, glm::vec2(b.position) - from);
        if (sideA >= 0) kept.push_back(a);
        if (sideA * sideB >= 0) continue;
        // The signs differ here, so the divisor cannot be 0. Sides of 3 and -1 cut the edge at t =
        // 0.75, and the new point takes its depth and normal from there too.
        const float t = sideA / (sideA - sideB);
        kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t)});
    }
    return kept;
}

// A triangle clipped by straight lines stays convex, so a fan from its first point covers it: 5
// points give 3 triangles. Blended normals come out short and are normalised again.
void AppendFan(Surface& surface, const Polygon& polygon) {
    const auto first = static_cast<std::uint32_t>(surface.points.size());
    for (const Surface::Point& point : polygon) {
        surface.points.push_back({point.position, glm::normalize(point.normal)});
    }
    for (std::uint32_t i = 2; i < polygon.size(); ++i) surface.triangles.push_back({first, first + i - 1, first + i});
}

Outline Cap(glm::vec2 end, glm::vec2 side, float tolerance) {
    const float radius = glm::length(side);
    // Half a turn anticlockwise from `side`. On a line going +x, the start's side points up and
    // its cap swings round behind; the end passes the opposite side to swing ahead.
    const float angle = std::atan2(side.y, side.x);
    Outline cap;
    AppendArc(cap, end, radius, angle, angle + kPi, CircleSteps(radius, tolerance) / 2);
    return cap;
}

}  // namespace

Patches Fill(const Outline& outline) {
    if (IsConvex(outline)) return {outline};
    const glm::vec2 centre = Centre(outline);
    Patches fan;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        fan.push_back({centre, outline[i], outline[(i + 1) % outline.size()]});
    }
    return fan;
}

Patches Stroke(const Outline& path, float width, float tolerance) {
    constexpr float kLongestMitre = 1.5f;
    Outline sides;
    // Needs at least two points, and neighbours that differ, or there is no direction to
    // normalise.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec2 in = glm::normalize(i > 0 ? path[i] - path[i - 1] : path[1] - path[0]);
        const glm::vec2 out = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : in;
        const glm::vec2 along = glm::normalize(in + out);
        // Keeps the width constant round a bend by stretching the side by 1 / cos of half the
        // turn: 1.41 for a right angle. The limit stops sharp bends from growing spikes.
        const float mitre = std::min(1 / glm::dot(along, in), kLongestMitre);
        sides.push_back(glm::vec2(-along.y, along.x) * (mitre * width / 2));
    }
    Patches patches{Cap(path.front(), sides.front(), tolerance), Cap(path.back(), -sides.back(), tolerance)};
    for (std::size_t i = 1; i < path.size(); ++i) {
        patches.push_back(
            {path[i - 1] - sides[i - 1], path[i] - sides[i], path[i] + sides[i], path[i - 1] + sides[i - 1]});
    }
    return patches;
}

Surface Project(const Patches& patches, const Surface& host) {
    Surface decal;
    for (Outline patch : patches) {
        // A mirrored placement turns patches clockwise, and Clip would then keep the outside.
        if (DoubleArea(patch) < 0) std::ranges::reverse(patch);
        for (const auto& [a, b, c] : host.triangles) {
            Polygon piece{host.points[a], host.points[b], host.points[c]};
            if (Cross(piece[1].position - piece[0].position, piece[2].position - piece[0].position) <= 0) continue;
            for (std::size_t i = 0; i < patch.size() && !piece.empty(); ++i) {
                piece = Clip(piece, patch[i], patch[(i + 1) % patch.size()]);
            }
            if (piece.size() >= 3) AppendFan(decal, piece);
        }
    }
    return decal;
}

}  // namespace bake::models
