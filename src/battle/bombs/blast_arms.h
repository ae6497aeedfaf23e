#pragma once

#include "battle/map/map_grid.h"

namespace proDrav {

/// Calls `visit(node, side, isTail)` for every cell that a blast from `origin` reaches, arm by arm and outwards. A
/// block or the map's edge ends an arm before it; a box is reached and ends it. The tail is an arm's natural end: a
/// box, or the last cell that force and edge allow.
template <class Visit>
void WalkBlastArms(const MapGrid& grid, NodePos origin, int force, Visit visit) {
    for (const NodePos side : kSides) {
        for (int distance = 1; distance <= force; ++distance) {
            const MapNode* node = grid.At(origin + side * distance);
            if (!node || node->groupType == NodeGroupType::Solid) break;

            const bool isTail = node->IsWall() || distance == force || !grid.Contains(node->m_nodePos + side);
            visit(*node, side, isTail);
            if (isTail) break;
        }
    }
}

}  // namespace proDrav
