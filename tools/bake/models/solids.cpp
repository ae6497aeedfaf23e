/*
 * Builds closed triangle meshes from stacks of rings. Each shape works out a profile and a
 * cross-section, lays out one ring for each step of the profile and passes them to `Skin`, which
 * joins neighbours, turns the faces outwards and computes the normals. Rings must have equally
 * many points, apart from poles, which have one. The tolerances set how many steps each curve
 * gets.
 */
#include "bake/models/solids.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace bake::models {
namespace {

using Ring = std::vector<glm::vec3>;

/// Turns the surface inside out when it encloses a negative volume, so that rings may be given in either order.
void FaceOutwards(Surface& surface) {
    float volume = 0;
    for (const auto& [a, b, c] : surface.triangles) {
        // Each term is six times the signed volume of the tetrahedron between the triangle and the
        // origin. Over a closed surface the sum does not depend on where the origin lies, and its
        // sign is all that is used.
        volume +=
            glm::dot(surface.points[a].position, glm::cross(surface.points[b].position, surface.points[c].position));
    }
    if (volume >= 0) return;
    for (auto& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
}

/// Weighs each face by its corner's angle, which keeps the normals independent of how quads were split.
void ComputeNormals(Surface& surface) {
    for (const auto& triangle : surface.triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            Surface::Point& point = surface.points[triangle[corner]];
            const glm::vec3 first = surface.points[triangle[(corner + 1) % 3]].position - point.position;
            const glm::vec3 second = surface.points[triangle[(corner + 2) % 3]].position - point.position;
            const glm::vec3 across = glm::cross(first, second);
            const float area = glm::length(across);
            // The arc tangent gives the corner's angle, and `across / area` the unit normal. A
            // square corner weighs 90 degrees whether one triangle covers it or two share it at 45
            // each. Triangles without area are skipped, as they have no direction.
            if (area > 0) point.normal += across / area * std::atan2(area, glm::dot(first, second));
        }
    }
    for (Surface::Point& point : surface.points) {
        // A point that no face contributed to gets an upward normal, since a zero vector cannot be
        // normalised.
        point.normal = point.normal == glm::vec3(0) ? glm::vec3(0, 1, 0) : glm::normalize(point.normal);
    }
}

/// Joins each ring to the next. A ring of one point is a pole; without poles the last ring joins the first.
Surface Skin(const std::vector<Ring>& rings) {
    Surface surface;
    std::vector<std::uint32_t> starts;
    std::size_t columns = 0;
    for (const Ring& ring : rings) {
        starts.push_back(static_cast<std::uint32_t>(surface.points.size()));
        columns = std::max(columns, ring.size());
        for (const glm::vec3& position : ring) surface.points.push_back({position, glm::vec3(0)});
    }
    // Both indices wrap: the column after the last is the first, the row after the last ring is
    // the first ring, and on a pole every column leads to its single point.
    const auto at = [&](std::size_t row, std::size_t column) {
        row %= rings.size();
        return starts[row] + static_cast<std::uint32_t>(column % rings[row].size());
    };
    // The first ring decides for both ends, so a stack that starts with a pole must end with one.
    // Five rings with poles make four bands; without poles they make five, the last of which
    // closes the loop.
    const std::size_t bands = rings.front().size() == 1 ? rings.size() - 1 : rings.size();
    for (std::size_t row = 0; row < bands; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const std::uint32_t a = at(row, column), b = at(row, column + 1);
            const std::uint32_t c = at(row + 1, column), d = at(row + 1, column + 1);
            // On a pole two corners of the quad coincide, and the triangle that would have no area
            // is left out. With eight columns, a band at a pole has 8 triangles and any other 16.
            if (a != b) surface.triangles.push_back({a, c, b});
            if (c != d) surface.triangles.push_back({b, c, d});
        }
    }
    FaceOutwards(surface);
    ComputeNormals(surface);
    return surface;
}

Ring FlatRing(const Outline& outline, glm::vec2 scale, float height) {
    Ring ring;
    // The outline's y becomes z, so the ring lies flat at the given height.
    for (const glm::vec2& point : outline) ring.emplace_back(point.x * scale.x, height, point.y * scale.y);
    return ring;
}

// The circle will be scaled up by `radius`, and its error with it, so the tolerance is divided
// first: 0.005 at radius 0.5 becomes 0.01 on the unit circle.
Outline UnitCircle(float radius, float tolerance) { return Oval({1, 1}, tolerance / radius); }

// Rounds to the nearest quarter, so 13 steps give 3 and 14 give 4, and never goes below 2.
int QuarterSteps(float radius, float tolerance) { return std::max(2, (CircleSteps(radius, tolerance) + 2) / 4); }

/// Sweeps `section`, scaled by each radius of the profile, up the y axis from pole to pole.
std::vector<Ring> Revolve(const Outline& profile, const Outline& section, glm::vec2 scale) {
    // The ends of the profile become poles, for which only the height is used.
    std::vector<Ring> rings{{{0, profile.front().y, 0}}};
    for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
        rings.push_back(FlatRing(section, scale * profile[i].x, profile[i].y));
    }
    rings.push_back({{0, profile.back().y, 0}});
    return rings;
}

}  // namespace

void Surface::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface when the scale differs
    // between axes. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    for (Point& point : points) {
        point.position = matrix * glm::vec4(point.position, 1);
        point.normal = glm::normalize(normalMatrix * point.normal);
    }
    // A mirroring matrix reverses the winding, so two corners are swapped to keep the faces
    // pointing outwards.
    if (glm::determinant(matrix) > 0) return;
    for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

Surface Ellipsoid(glm::vec3 radii, float taper, float tolerance) {
    const float width = std::max(radii.x, radii.z);
    Outline profile;
    AppendArc(profile, {0, 0}, 1, -kPi / 2, kPi / 2, (CircleSteps(std::max(width, radii.y), tolerance) + 1) / 2);
    // The profile is half a unit circle from bottom to top. A positive taper narrows the upper
    // half and widens the lower: with 0.2, the width is multiplied by 0.9 at height 0.5 and by 1.1
    // at -0.5.
    for (glm::vec2& point : profile) point = {point.x * (1 - taper * point.y), point.y * radii.y};
    return Skin(Revolve(profile, UnitCircle(width, tolerance), {radii.x, radii.z}));
}

Surface RoundedBox(glm::vec3 half, float round, float tolerance) {
    constexpr float kLeastRound = 1e-3f;
    const int steps = QuarterSteps(round, tolerance);
    Outline profile;
    // Two quarter arcs round the bottom and top edges. The band between them forms the upright
    // sides, which have some height because `ReadSolid` demands a half size above the rounding.
    AppendArc(profile, {0, round - half.y}, round, -kPi / 2, 0, steps);
    AppendArc(profile, {0, half.y - round}, round, 0, kPi / 2, steps);
    std::vector<Ring> rings{{{0, -half.y, 0}}};
    for (const glm::vec2& point : profile) {
        // At radius 0 the points of a corner would fall together, so a tiny rounding keeps them
        // apart.
        const float corner = std::max(point.x, kLeastRound);
        // The section grows with the arc: for a half size of 1 and a rounding of 0.25 it runs from
        // about 0.75 at the flat face to 1 at the sides. The poles then close the flat faces.
        const Outline section = RoundedRectangle(glm::vec2(half.x, half.z) - round + corner, corner, steps);
        rings.push_back(FlatRing(section, {1, 1}, point.y));
    }
    rings.push_back({{0, half.y, 0}});
    return Skin(rings);
}

Surface Torus(float radius, float thickness, float tolerance) {
    const Outline circle = UnitCircle(radius + thickness, tolerance);
    std::vector<Ring> rings;
    // Each point of the tube's section becomes one ring around the y axis. A radius of 2 and a
    // thickness of 0.5 give ring radii between 1.5 and 2.5. There are no poles, so `Skin` joins
    // the last ring to the first.
    for (const glm::vec2& point : Oval({thickness, thickness}, tolerance)) {
        rings.push_back(FlatRing(circle, glm::vec2(radius + point.x), point.y));
    }
    return Skin(rings);
}

Surface Lathe(const Outline& profile, float tolerance) {
    // The widest point sets the number of columns, which all rings share.
    const float widest = std::ranges::max(profile, {}, [](glm::vec2 point) { return point.x; }).x;
    return Skin(Revolve(Spline(profile, false, tolerance), UnitCircle(widest, tolerance), {1, 1}));
}

Surface Limb(const std::vector<glm::vec3>& path, glm::vec2 radii, float tolerance) {
    const glm::vec3 from = path.front();
    const glm::vec3 to = path.back();
    // The path is a quadratic curve with `via` as its control point, which it is drawn towards but
    // does not reach. With two points the midpoint stands in, and the curve is a straight line.
    const glm::vec3 via = path.size() == 3 ? path[1] : (from + to) / 2.0f;
    // This is how far the curve strays from its chord. Cutting it into n pieces divides that by n
    // squared, hence the square root: a bulge of 0.08 at a tolerance of 0.009 needs 3 pieces. A
    // straight limb gets one piece and no rings between its caps.
    const float bulge = glm::distance(via, (from + to) / 2.0f) / 2;
    const int bends = std::max(1, static_cast<int>(std::ceil(std::sqrt(bulge / tolerance))));
    const Outline circle = UnitCircle(std::max(radii.x, radii.y), tolerance);

    std::vector<Ring> rings;
    glm::vec3 side{0.8f, 0.1f, 0.6f};  // Any direction that no limb starts in; it is carried along without twisting.
    // Places a ring at `t` along the curve; `offset` holds its radius and a shift along the axis,
    // which shapes the round caps. Each call adjusts the `side` left by the previous one, so rings
    // must be added from start to end, or the columns would twist.
    const auto addRing = [&](float t, glm::vec2 offset, bool pole) {
        const glm::vec3 along = glm::normalize(glm::mix(via - from, to - via, t));
        const glm::vec3 centre = glm::mix(glm::mix(from, via, t), glm::mix(via, to, t), t) + along * offset.y;
        side = glm::normalize(side - along * glm::dot(side, along));
        Ring& ring = rings.emplace_back();
        if (pole) return ring.push_back(centre);
        for (const glm::vec2& point : circle) {
            ring.push_back(centre + (side * point.x + glm::cross(along, side) * point.y) * offset.x);
        }
    };

    Outline first, last;
    AppendArc(first, {0, 0}, radii.x, -kPi / 2, 0, QuarterSteps(radii.x, tolerance));
    AppendArc(last, {0, 0}, radii.y, 0, kPi / 2, QuarterSteps(radii.y, tolerance));
    // The very first and very last points of the caps lie on the axis and become the poles.
    for (const glm::vec2& point : first) addRing(0, point, &point == &first.front());
    for (int i = 1; i < bends; ++i) {
        const float t = static_cast<float>(i) / bends;
        addRing(t, {std::lerp(radii.x, radii.y, t), 0}, false);
    }
    for (const glm::vec2& point : last) addRing(1, point, &point == &last.back());
    return Skin(rings);
}

Surface Pillow(const Outline& outline, float thickness, float tolerance) {
    const glm::vec2 centre = Centre(outline);
    Outline section = outline;
    // Rings shrink towards the origin, so the outline is centred for the sweep and moved back
    // afterwards.
    for (glm::vec2& point : section) point -= centre;
    Outline profile;
    // An even number of steps puts one ring exactly halfway, where the outline has its full size.
    // At the least there are two steps: pole, outline, pole.
    AppendArc(profile, {0, 0}, 1, -kPi / 2, kPi / 2, 2 * std::max(1, CircleSteps(thickness, tolerance) / 4));
    std::vector<Ring> rings = Revolve(profile, section, {1, 1});
    for (Ring& ring : rings) {
        // Lays the sweep along z, with the outline upright in x and y. The pillow reaches
        // `thickness` to either side, so it is twice that deep. Exchanging two axes mirrors the
        // shape, which `Skin` makes good by checking the winding.
        for (glm::vec3& point : ring) point = {point.x + centre.x, point.z + centre.y, point.y * thickness};
    }
    return Skin(rings);
}

}  // namespace bake::models
