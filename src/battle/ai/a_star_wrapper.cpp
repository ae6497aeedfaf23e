#include "battle/ai/a_star_wrapper.h"

#include <algorithm>
#include <numbers>

namespace proDravCore {
namespace {

/// In the order that settles ties between equally good paths.
constexpr NodePos kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr std::size_t kSideStepCount = 4;

enum class Mark : char { Unseen, Open, Closed };

bool IsDiagonal(NodePos step) { return step.x != 0 && step.z != 0; }

bool CanStep(const MapGrid& grid, NodePos from, NodePos step) {
    if (!grid.IsFree(from + step)) return false;
    return !IsDiagonal(step) || (grid.IsFree(from + NodePos{step.x, 0}) && grid.IsFree(from + NodePos{0, step.z}));
}

bool Search(MapNode& start, const MapNode& end, MapGrid& grid, std::span<const NodePos> steps) {
    std::vector<Mark> marks(grid.Nodes().size(), Mark::Unseen);
    const auto markOf = [&](const MapNode& node) -> Mark& { return marks[grid.IndexOf(node.m_nodePos)]; };

    start.G = 0;
    std::vector<MapNode*> open{&start};
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, &MapNode::F);
        MapNode& current = **best;
        open.erase(best);
        markOf(current) = Mark::Closed;

        for (const NodePos step : steps) {
            if (!CanStep(grid, current.m_nodePos, step)) continue;
            MapNode& next = *grid.At(current.m_nodePos + step);
            const float g = current.G + (IsDiagonal(step) ? std::numbers::sqrt2_v<float> : 1);
            if (markOf(next) == Mark::Unseen) {
                markOf(next) = Mark::Open;
                open.push_back(&next);
                next.H = static_cast<float>(StepsBetween(next.m_nodePos, end.m_nodePos));
                next.UpdateParent(current, g);
            } else if (markOf(next) == Mark::Open && g < next.G) {
                next.UpdateParent(current, g);
            }
        }
        if (markOf(end) == Mark::Open) return true;
    }
    return false;
}

}  // namespace

bool AStarWrapper::FindPath(MapNode& start, const MapNode& end, MapGrid& grid) const {
    return Search(start, end, grid, kSteps);
}

bool AStarWrapper::FindPathOnOblique(MapNode& start, const MapNode& end, MapGrid& grid) const {
    return Search(start, end, grid, std::span(kSteps).first(kSideStepCount));
}

}  // namespace proDravCore
