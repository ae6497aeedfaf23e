#pragma once

#include <string>
#include <vector>

#include "bake/tables/source_line.h"
#include "battle/battle_enums.h"

namespace bake::tables {

struct MapCell {
    int x = 0;
    int z = 0;  ///< 0 is the bottom row, which is the last line of the source.
    proDrav::MapNodeType type = proDrav::MapNodeType::Not;

    proDrav::NodeGroupType Group() const { return GroupOf(type); }
};

/// A map drawn as a grid of characters (see docs/content.md), and the map string that the game reads.
class MapSource {
public:
    explicit MapSource(const SourceText& source);

    int Width() const { return m_width; }
    int Height() const { return static_cast<int>(m_rowLines.size()); }
    /// Row by row from the bottom left.
    const std::vector<MapCell>& Cells() const { return m_cells; }
    /// Null outside the map.
    const MapCell* At(int x, int z) const;
    const SourceLine& LineOf(const MapCell& cell) const;
    std::string ToMapString() const;

private:
    int m_width = 0;
    std::vector<MapCell> m_cells;
    std::vector<SourceLine> m_rowLines;
};

}  // namespace bake::tables
