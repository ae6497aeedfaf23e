#pragma once

#include "battle/map/map_grid.h"
#include "framework/singleton.h"

namespace proDravCore {

using proDrav::MapGrid;
using proDrav::MapNode;
using proDrav::NodePos;

/// The computer players' path search. Blocks and boxes are in its way; bombs are not.
///
/// A path is left in the grid, as the chain of `Parent` links from `end` back to `start`; the caller clears them
/// beforehand. The search ends as soon as it sights the goal, so there is no path from a cell to itself.
class AStarWrapper final : public proDrav::Singleton<AStarWrapper> {
public:
    /// With diagonal steps, none of which cuts a corner.
    bool FindPath(MapNode& start, const MapNode& end, MapGrid& grid) const;
    /// With side steps only.
    bool FindPathOnOblique(MapNode& start, const MapNode& end, MapGrid& grid) const;
};

}  // namespace proDravCore
