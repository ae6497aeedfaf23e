/*
 * Builds the cells of a map once from its layout and keeps positions inside it.
 */
#include "battle/map/map_grid.h"

#include <algorithm>

#include "battle/map/map_layout.h"

namespace proDrav {

MapGrid::MapGrid(const MapLayout& layout) : m_width(layout.width), m_height(layout.height) {
    for (int z = 0; z < m_height; ++z) {
        for (int x = 0; x < m_width; ++x) {
            const NodePos pos{x, z};
            // Cells are added in the order `IndexOf` counts them: on a map 5 wide, (2, 1) is item
            // 1 * 5 + 2 = 7 in both lists.
            const MapNodeType type = layout.types.at(IndexOf(pos));
            m_nodes.push_back({.groupType = GroupOf(type), .type = type, .m_pos = pos.ToWorld(), .m_nodePos = pos});
        }
    }
}

NodePos MapGrid::Clamp(NodePos pos) const {
    return {std::clamp(pos.x, 0, m_width - 1), std::clamp(pos.z, 0, m_height - 1)};
}

}  // namespace proDrav
