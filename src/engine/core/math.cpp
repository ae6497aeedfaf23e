#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

float WrapDegrees(float radians) {
    // Rounding noise just below zero must not come out as 360.
    if (std::abs(radians) < kTiny) return 0;
    return glm::degrees(radians) + (radians < 0 ? 360.0f : 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; yaw gets it.
    if (level < kTiny) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3(0);
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace engine
