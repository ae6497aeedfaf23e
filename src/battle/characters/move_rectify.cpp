#include "battle/characters/move_rectify.h"

#include <algorithm>

namespace proDrav {
namespace {

/// This far from its cell's centre, a character counts as standing at that side.
constexpr float kNearSide = 0.15f;
/// Keeps a sliding character against its wall.
constexpr float kLean = 0.1f;

}  // namespace

void MoveRectifyBase::Map4SideHandle(NodePos pos) {
    std::ranges::transform(kSides, listMapData.begin(), [&](NodePos side) {
        const MapNode* node = DicMapData->At(pos + side);
        return !node || CheckMapNodeHinder(*node);
    });
}

Vec3 MoveRectifyBase::MoveRectify(Vec3 move, float speed, Vec3 myPos, Vec3 myNode) const {
    if (move == Vec3()) return move;
    const bool goesRight = move.x > 0;
    const bool goesUp = move.z > 0;
    const Vec3 towards(goesRight ? 1 : -1, 0, goesUp ? 1 : -1);
    const Vec3 offCentre = (myPos - myNode) * towards;

    if (CheckHasHinder(goesUp ? Up : Down)) {
        return offCentre.z > kNearSide ? towards * Vec3(speed, 0, kLean) : move;
    }
    if (CheckHasHinder(goesRight ? Right : Left)) {
        return offCentre.x > kNearSide ? towards * Vec3(kLean, 0, speed) : move;
    }
    return move;
}

}  // namespace proDrav
