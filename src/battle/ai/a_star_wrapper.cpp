/*
 * A best-first search over the map grid that leaves its result in the nodes themselves, as Parent
 * links and G and H costs. Both public searches run the same loop and differ in the function that
 * gathers a cell's neighbours. The marks are made afresh for a search, but links and costs stay
 * behind in the nodes, so one grid serves one search at a time.
 */
#include "battle/ai/a_star_wrapper.h"

#include <algorithm>
#include <numbers>

namespace proDravCore {
namespace {

// In the order that settles ties between equally good paths.
constexpr NodePos kSideSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr NodePos kDiagonalSteps[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

enum class Mark : char { Unseen, Open, Closed };

using Cells = std::vector<MapNode*>;

void GetSurroundPointsOnOblique(NodePos from, MapGrid& grid, Cells& points) {
    points.clear();
    for (const NodePos step : kSideSteps) {
        if (grid.IsFree(from + step)) points.push_back(grid.At(from + step));
    }
}

void GetSurroundPoints(NodePos from, MapGrid& grid, Cells& points) {
    GetSurroundPointsOnOblique(from, grid, points);
    for (const NodePos step : kDiagonalSteps) {
        const NodePos to = from + step;
        // A diagonal needs both cells beside it free: from (2, 2) to (3, 3), these are (3, 2) and
        // (2, 3).
        if (grid.IsFree(to) && grid.IsFree({to.x, from.z}) && grid.IsFree({from.x, to.z}))
            points.push_back(grid.At(to));
    }
}

void PointFilter(Cells& points, const std::vector<Mark>& marks, const MapGrid& grid) {
    std::erase_if(points, [&](const MapNode* point) { return marks[grid.IndexOf(point->m_nodePos)] == Mark::Closed; });
}

bool Search(MapNode& start, const MapNode& end, MapGrid& grid, void (*getSurroundings)(NodePos, MapGrid&, Cells&)) {
    std::vector<Mark> marks(grid.Nodes().size(), Mark::Unseen);
    const auto markOf = [&](const MapNode& node) -> Mark& { return marks[grid.IndexOf(node.m_nodePos)]; };

    start.G = 0;
    Cells open{&start};
    Cells neighbours;
    while (!open.empty()) {
        // Of equal F values min_element takes the first, which is the cell opened earliest.
        const auto best = std::ranges::min_element(open, {}, &MapNode::F);
        MapNode& current = **best;
        open.erase(best);
        markOf(current) = Mark::Closed;

        getSurroundings(current.m_nodePos, grid, neighbours);
        PointFilter(neighbours, marks, grid);
        for (MapNode* next : neighbours) {
            const bool isDiagonal = StepsBetween(next->m_nodePos, current.m_nodePos) > 1;
            const float g = current.G + (isDiagonal ? std::numbers::sqrt2_v<float> : 1);
            // PointFilter has removed the closed cells, so a mark other than Unseen means Open,
            // and such a cell is relinked just when the new way is cheaper.
            if (std::exchange(markOf(*next), Mark::Open) == Mark::Unseen) {
                open.push_back(next);
                next->H = static_cast<float>(StepsBetween(next->m_nodePos, end.m_nodePos));
                next->UpdateParent(current, g);
            } else if (g < next->G) {
                next->UpdateParent(current, g);
            }
        }
        // The start is closed in the first round and cannot open again, so a search for the start
        // itself empties the list and fails.
        if (markOf(end) == Mark::Open) return true;
    }
    return false;
}

}  // namespace

bool AStarWrapper::FindPath(MapNode& start, const MapNode& end, MapGrid& grid) const {
    return Search(start, end, grid, &GetSurroundPoints);
}

bool AStarWrapper::FindPathOnOblique(MapNode& start, const MapNode& end, MapGrid& grid) const {
    return Search(start, end, grid, &GetSurroundPointsOnOblique);
}

}  // namespace proDravCore
