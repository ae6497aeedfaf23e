#pragma once

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "bake/models/curves.h"

/// The primitives that models are made of. Each is a stack of rings about the y axis, closed and smooth all over.
namespace bake::models {

struct Surface {
    struct Point {
        glm::vec3 position{};
        glm::vec3 normal{};
    };

    std::vector<Point> points;
    std::vector<std::array<std::uint32_t, 3>> triangles;  ///< cross(b - a, c - a) points outwards.

    /// Also right for a matrix that stretches or mirrors.
    void Transform(const glm::mat4& matrix);
};

/// `taper` narrows the top and widens the bottom, like an egg; a negative one does the opposite.
Surface Ellipsoid(glm::vec3 radii, float taper, float tolerance);
Surface RoundedBox(glm::vec3 half, float round, float tolerance);
/// Lies flat, about the y axis.
Surface Torus(float radius, float thickness, float tolerance);
/// `profile` holds (radius, height) from the bottom to the top and starts and ends on the axis.
Surface Lathe(const Outline& profile, float tolerance);
/// A round-ended limb along two points, or along three of which the middle one bends it. With two equal radii it is a
/// capsule, otherwise a cone.
Surface Limb(const std::vector<glm::vec3>& path, glm::vec2 radii, float tolerance);
/// An outline in the x-y plane, puffed up along z. All of the outline must be in sight of its centre.
Surface Pillow(const Outline& outline, float thickness, float tolerance);

}  // namespace bake::models
