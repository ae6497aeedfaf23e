/*
 * Builds flat outlines as plain lists of points. Oval, RoundedRectangle and Star run
 * anticlockwise, and closed shapes do not add their first point again at the end, so users join
 * the last point to the first themselves. Oval takes its step count from CircleSteps, while Spline
 * chooses one for each span.
 */
#include "bake/models/curves.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace bake::models {
namespace {

constexpr int kFewestCircleSteps = 5;
constexpr float kStarWaist = 0.52f;

glm::vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// The curve's direction at `point`, scaled for a span of the given length.
glm::vec2 Tangent(glm::vec2 before, glm::vec2 point, glm::vec2 after, float span) {
    // Dividing by the way round through `point` makes a straight run's tangent exactly `span`
    // long, and shortens it where the path doubles back.
    const float around = glm::distance(before, point) + glm::distance(point, after);
    return (after - before) * (span / around);
}

}  // namespace

// A circle cut into n chords is missed by about radius * (pi / n)^2 / 2, solved here for n. Radius
// 0.5 at tolerance 0.01 gives pi * 5, rounded to 16.
int CircleSteps(float radius, float tolerance) {
    return std::max(kFewestCircleSteps, static_cast<int>(std::lround(kPi * std::sqrt(radius / (2 * tolerance)))));
}

void AppendArc(Outline& outline, glm::vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        outline.push_back(centre + radius * Direction(std::lerp(from, to, static_cast<float>(i) / steps)));
    }
}

Outline Oval(glm::vec2 radii, float tolerance) {
    const int steps = CircleSteps(std::max(radii.x, radii.y), tolerance);
    Outline outline;
    for (int i = 0; i < steps; ++i) outline.push_back(radii * Direction(kPi / 2 + 2 * kPi * i / steps));
    return outline;
}

Outline RoundedRectangle(glm::vec2 half, float round, int cornerSteps) {
    const glm::vec2 inner = half - round;
    const glm::vec2 corners[] = {inner, {-inner.x, inner.y}, -inner, {inner.x, -inner.y}};
    if (round <= 0) return {std::begin(corners), std::end(corners)};
    Outline outline;
    for (int i = 0; i < 4; ++i) AppendArc(outline, corners[i], round, i * kPi / 2, (i + 1) * kPi / 2, cornerSteps);
    return outline;
}

Outline Star(float radius) {
    Outline outline;
    for (int i = 0; i < 10; ++i) {
        outline.push_back(radius * (i % 2 == 0 ? 1 : kStarWaist) * Direction(kPi / 2 + i * kPi / 5));
    }
    return outline;
}

Outline Spline(const Outline& points, bool closed, float tolerance) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Outline curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const glm::vec2 from = at(i);
        const glm::vec2 to = at(i + 1);
        const float span = glm::distance(from, to);
        // A repeated point has no span to draw. The spans beside it see it as their own missing
        // neighbour, so their tangents there follow the chord, which makes the corner.
        if (span == 0) continue;
        const glm::vec2 leaving = Tangent(at(i - 1), from, to, span);
        const glm::vec2 arriving = Tangent(from, to, at(i + 2), span);
        // At mid-span the curve lies at most this far off the chord. Cutting it into n pieces
        // divides the miss by about n * n, hence the root: a bulge of 0.05 at tolerance 0.01 takes
        // 3 pieces.
        const float bulge = (std::abs(Cross(leaving, to - from)) + std::abs(Cross(arriving, to - from))) / (8 * span);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::sqrt(bulge / tolerance))));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float u = 1 - t;
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * u - arriving * t) * (t * u));
        }
    }
    // Each span adds only its start, so an open curve still lacks its last point.
    if (!closed) curve.push_back(points.back());
    return curve;
}

glm::vec2 Centre(const Outline& outline) {
    glm::vec2 sum{0};
    for (const glm::vec2& point : outline) sum += point;
    return sum / static_cast<float>(outline.size());
}

}  // namespace bake::models
