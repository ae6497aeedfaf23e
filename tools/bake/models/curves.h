#pragma once

#include <glm/vec2.hpp>
#include <numbers>
#include <vector>

/// Flat curves, cut into as few straight pieces as a tolerance allows: the distance by which a piece may miss the
/// true curve. The tolerance is all that tells a model's two levels of detail apart.
namespace bake::models {

inline constexpr float kPi = std::numbers::pi_v<float>;

using Outline = std::vector<glm::vec2>;

/// The pieces that a full circle needs.
int CircleSteps(float radius, float tolerance);

/// Points on a circle from one angle to another (radians, anticlockwise from +x), both ends included.
void AppendArc(Outline& outline, glm::vec2 centre, float radius, float from, float to, int steps);

Outline Oval(glm::vec2 radii, float tolerance);
Outline RoundedRectangle(glm::vec2 half, float round, int cornerSteps);
/// Five points, one of them up.
Outline Star(float radius);

/// A smooth curve through `points`. A point given twice in a row is a corner.
Outline Spline(const Outline& points, bool closed, float tolerance);

glm::vec2 Centre(const Outline& outline);

inline float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace bake::models
