#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z up the screen. Angles are degrees. Vectors start as zero.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Straight (not premultiplied) RGBA, 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Ray {
    Vec3 origin, direction;
};

/// Turns about z, then x, then y; yaw 90 faces +x.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The unit vector along `v`; zero when `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);

/// The nearest integer, halves going to the even neighbour.
int RoundToInt(float value);

}  // namespace engine
