/*
 * Measures distances in side steps and lists the cells around a centre ring by ring.
 */
#include "battle/node_pos.h"

#include <cstdlib>

namespace proDrav {

int StepsBetween(NodePos a, NodePos b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

std::vector<NodePos> RingOffsets(int maxSteps) {
    std::vector<NodePos> offsets;
    for (int steps = 1; steps <= maxSteps; ++steps) {
        for (const NodePos side : kSides) {
            const NodePos nextSide{-side.z, side.x};
            // Stops one short of the next side, whose own turn adds that corner. Ring 2 starts (0,
            // 2), (-1, 1), then (-2, 0) from the left side; a ring has 4 * steps cells.
            for (int i = 0; i < steps; ++i) offsets.push_back(side * (steps - i) + nextSide * i);
        }
    }
    return offsets;
}

}  // namespace proDrav
