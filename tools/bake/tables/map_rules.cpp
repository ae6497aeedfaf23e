/*
 * Decides whether maps are playable and whether match rows fit the map they name. CheckMaps()
 * tests each grid by itself and then counts the maps of each size. A breadth-first walk,
 * StepsFrom(), serves two of the tests: whether every open cell can be reached, and whether a
 * start has cover nearby. Problems in a grid are reported at the line and cell where they show,
 * the others at the table row or sheet.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "bake/tables/rules.h"

namespace bake::tables {
namespace {

using proDrav::MatchInfo;
using proDrav::NodeGroupType;

struct Size {
    int width;
    int height;
};

/// The sizes that have a ground model.
constexpr auto kSizes = std::to_array<Size>({{19, 11}, {15, 13}, {15, 9}});
constexpr int kMinMapsPerSize = 2;
// Steps in x and z to the four neighbours; there are no diagonal moves.
constexpr std::array<std::array<int, 2>, 4> kSides{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
/// How far a computer player looks for cover and for boxes.
constexpr int kSightRange = 4;
constexpr int kMinBoxesInSight = 4;

bool HasSize(const MapSource& map, Size size) { return map.Width() == size.width && map.Height() == size.height; }

/// The steps to every cell that can be walked to, with or without blasting boxes on the way.
std::map<const MapCell*, int> StepsFrom(const MapSource& map, const MapCell& start, bool throughBoxes) {
    // Cells are told apart by address, so `start` must be a cell of `map` itself and not a copy,
    // and the result is valid only as long as the map is.
    std::map<const MapCell*, int> steps{{&start, 0}};
    std::vector<const MapCell*> queue{&start};
    // The queue grows during the loop, which would invalidate iterators, so it is walked by index.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const MapCell* from = queue[next];
        for (const auto& [dx, dz] : kSides) {
            const MapCell* to = map.At(from->x + dx, from->z + dz);
            if (!to || to->Group() == NodeGroupType::Solid || (to->Group() == NodeGroupType::Hollow && !throughBoxes))
                continue;
            // Only the first visit inserts a cell. As cells are taken in order of distance, that
            // first count is also the smallest.
            if (steps.emplace(to, steps[from] + 1).second) queue.push_back(to);
        }
    }
    return steps;
}

/// Off the start's row and column, so that it holds for a blast of any length.
bool HasCover(const MapSource& map, const MapCell& start) {
    // From a start at (0, 0), the cell (1, 1) is cover if one of the two cells between is open, at
    // 2 steps. The cell (0, 3) is not, as it shares the start's column.
    return std::ranges::any_of(StepsFrom(map, start, false), [&](const auto& reached) {
        return reached.second <= kSightRange && reached.first->x != start.x && reached.first->z != start.z;
    });
}

bool HasBoxesInSight(const MapSource& map, const MapCell& start) {
    // Distance is counted along x and z, regardless of walls: a box 3 across and 1 up is in sight,
    // one 3 across and 2 up is not.
    return std::ranges::count_if(map.Cells(), [&](const MapCell& cell) {
               return cell.Group() == NodeGroupType::Hollow &&
                      std::abs(cell.x - start.x) + std::abs(cell.z - start.z) <= kSightRange;
           }) >= kMinBoxesInSight;
}

/// The first cell that differs in kind from its image in a left-right mirror, or under a half turn; null for none.
const MapCell* FindAsymmetry(const MapSource& map, bool halfTurn) {
    for (const auto& cell : map.Cells()) {
        // On a map of 15 x 9 the cell (2, 1) is compared with (12, 1) in the mirror and with (12,
        // 7) under the half turn. Only the groups have to agree, so the looks may differ.
        const int z = halfTurn ? map.Height() - 1 - cell.z : cell.z;
        if (map.At(map.Width() - 1 - cell.x, z)->Group() != cell.Group()) return &cell;
    }
    return nullptr;
}

void RequireAt(const MapSource& map, const MapCell& cell, bool condition, std::string_view reason) {
    // Cells are counted from 1 in messages, so x = 0 is "cell 1".
    if (!condition) map.LineOf(cell).Fail(fmt::format("cell {}: {}", cell.x + 1, reason));
}

void CheckMap(const Row<proDrav::MapGreateInfo>& row, const MapSource& map) {
    row.at.Require(std::ranges::any_of(kSizes, [&](Size size) { return HasSize(map, size); }),
                   "a map is 19 x 11, 15 x 13 or 15 x 9 cells");
    const auto& cells = map.Cells();
    // With at least two start cells certain, the search for the first one below can be
    // dereferenced at once.
    row.at.Require(row.People > 1 && std::ranges::count(cells, NodeGroupType::Start, &MapCell::Group) == row.People,
                   "People must be the number of start cells, at least two");

    // One start is enough: with boxes passable, every step can also be taken back, so cells
    // reached from here can all reach one another.
    const auto reachable = StepsFrom(map, *std::ranges::find(cells, NodeGroupType::Start, &MapCell::Group), true);
    for (const auto& cell : cells) {
        RequireAt(map, cell, cell.Group() == NodeGroupType::Solid || reachable.contains(&cell), "it is walled off");
        if (cell.Group() != NodeGroupType::Start) continue;
        RequireAt(map, cell, HasCover(map, cell), "a first bomb at this start cannot be escaped");
        RequireAt(map, cell, HasBoxesInSight(map, cell), "this start has too few boxes near it");
    }
    // Either symmetry will do. If both are missing, the cell named is the first that breaks the
    // mirror.
    if (const MapCell* odd = FindAsymmetry(map, false)) {
        RequireAt(map, *odd, !FindAsymmetry(map, true), "the map is neither mirrored nor the same after a half turn");
    }
}

}  // namespace

void CheckMaps(const MapSheet& sheet, const std::vector<MapSource>& maps) {
    // Relies on `maps` having one entry for each sheet row, in the same order.
    for (std::size_t index = 0; index < maps.size(); ++index) CheckMap(sheet.rows[index], maps[index]);
    for (const Size size : kSizes) {
        const auto count = std::ranges::count_if(maps, [&](const MapSource& map) { return HasSize(map, size); });
        sheet.at.Require(count >= kMinMapsPerSize, fmt::format("too few maps of {} x {}", size.width, size.height));
    }
}

void CheckMatches(const MatchSheet& matches, const MapSheet& maps) {
    for (const auto& row : matches.rows) {
        row.at.Require(row.People > 0 && row.People % 2 == 0 && row.People <= MatchInfo::kMaxPeople,
                       "People is 2, 4, 6 or 8");
        // MapIndex is a position in the map table, counted from 0. It has to be checked before the
        // next rule uses it as an index.
        row.at.Require(row.MapIndex >= 0 && row.MapIndex < std::ssize(maps.rows), "there is no such map");
        // Spare starts are fine: a match of 4 may use a map for 6, but not the other way round.
        row.at.Require(row.People <= maps.rows[static_cast<std::size_t>(row.MapIndex)].People,
                       "the map has too few start cells");
    }
}

void CheckPersonalMatches(const MatchSheet& matches, const MapSheet& maps) {
    CheckMatches(matches, maps);
    matches.at.Require(std::ranges::count(matches.rows, MatchInfo::kMaxPeople, &MatchInfo::People) > 0,
                       "Personal needs a match of eight");
}

}  // namespace bake::tables
