#pragma once

#include <array>

#include "battle/map/map_grid.h"

namespace proDrav {

/// Turns a thumb's rough direction into a clean run along the wall that the character is pressed against, at full
/// speed. The character owns it.
class MoveRectifyBase {
public:
    explicit MoveRectifyBase(const Ref<MapGrid>& grid) : DicMapData(grid) {}
    virtual ~MoveRectifyBase() = default;

    /// Notes which sides of the character's cell are blocked. Bombs do not count.
    void Map4SideHandle(NodePos pos);
    /// The velocity to use in place of `move` for a character at `myPos`, in the cell whose centre is `myNode`.
    Vec3 MoveRectify(Vec3 move, float speed, Vec3 myPos, Vec3 myNode) const;

protected:
    virtual bool CheckMapNodeHinder(const MapNode& node) const { return node.IsWall(); }

private:
    /// In the order of `kSides`.
    enum Side { Up, Left, Down, Right };

    bool CheckHasHinder(Side side) const { return listMapData[side]; }

    Ref<MapGrid> DicMapData;
    std::array<bool, std::size(kSides)> listMapData{};
};

/// The same for a saucer's rider, who passes over boxes.
class MoveRectifyUFO final : public MoveRectifyBase {
public:
    using MoveRectifyBase::MoveRectifyBase;

private:
    bool CheckMapNodeHinder(const MapNode& node) const override { return node.groupType == NodeGroupType::Solid; }
};

}  // namespace proDrav
