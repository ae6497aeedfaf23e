#pragma once

#include <compare>
#include <vector>

#include "framework/engine_names.h"

namespace proDrav {

/// A cell of the map, or an offset between two. Cell (x, z) has its centre at world (x, 0, z).
struct NodePos {
    int x = 0;
    int z = 0;

    /// The cell that a world position lies in. A position on a border belongs to the even side.
    static NodePos At(Vec3 world) { return {engine::RoundToInt(world.x), engine::RoundToInt(world.z)}; }

    Vec3 ToWorld(float height = 0) const { return {static_cast<float>(x), height, static_cast<float>(z)}; }

    NodePos operator+(NodePos other) const { return {x + other.x, z + other.z}; }
    NodePos operator-(NodePos other) const { return {x - other.x, z - other.z}; }
    NodePos operator*(int factor) const { return {x * factor, z * factor}; }
    auto operator<=>(const NodePos&) const = default;
};

/// The rotation of everything that stands square on the map.
inline const Quat kUnturned{1, 0, 0, 0};

inline constexpr NodePos kUp{0, 1};
inline constexpr NodePos kLeft{-1, 0};
inline constexpr NodePos kDown{0, -1};
inline constexpr NodePos kRight{1, 0};
/// The order in which everything in the battle looks around a cell.
inline constexpr NodePos kSides[] = {kUp, kLeft, kDown, kRight};

/// The number of side steps from one cell to the other.
int StepsBetween(NodePos a, NodePos b);

/// The offsets that are 1 to `maxSteps` steps away, nearest first; each ring starts at the top and turns left.
std::vector<NodePos> RingOffsets(int maxSteps);

}  // namespace proDrav
