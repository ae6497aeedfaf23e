#pragma once

#include <vector>

#include "battle/node_pos.h"

/// The two patterns in which a computer player looks around a cell.
namespace proDravCore::AINearStrategy {

inline constexpr int kReach = 4;

/// The 40 cells within reach, nearest first.
inline std::vector<proDrav::NodePos> GetNearPos() { return proDrav::RingOffsets(kReach); }

/// The 16 of them that share its row or column, arm by arm.
inline std::vector<proDrav::NodePos> GetNearTenPos() {
    std::vector<proDrav::NodePos> cross;
    for (const proDrav::NodePos side : proDrav::kSides) {
        for (int distance = 1; distance <= kReach; ++distance) cross.push_back(side * distance);
    }
    return cross;
}

}  // namespace proDravCore::AINearStrategy
