#pragma once

#include <span>

#include "battle/map/map_node.h"

namespace proDrav {

struct MapLayout;

/// The cells of one map, which keep their addresses for as long as it lives. `MapGenerate` owns it.
class MapGrid final : public engine::Tracked {
public:
    /// The layout must have passed `CheckCells`.
    explicit MapGrid(const MapLayout& layout);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(NodePos pos) const { return pos.x >= 0 && pos.z >= 0 && pos.x < m_width && pos.z < m_height; }
    NodePos Clamp(NodePos pos) const;

    /// Null outside the map.
    MapNode* At(NodePos pos) { return Contains(pos) ? &m_nodes[IndexOf(pos)] : nullptr; }
    const MapNode* At(NodePos pos) const { return Contains(pos) ? &m_nodes[IndexOf(pos)] : nullptr; }
    /// Inside the map, and neither block nor box.
    bool IsFree(NodePos pos) const { return Contains(pos) && !At(pos)->IsWall(); }

    /// Row by row from the bottom left.
    std::span<MapNode> Nodes() { return m_nodes; }
    std::size_t IndexOf(NodePos pos) const { return static_cast<std::size_t>(pos.z) * m_width + pos.x; }

private:
    int m_width;
    int m_height;
    std::vector<MapNode> m_nodes;
};

}  // namespace proDrav
