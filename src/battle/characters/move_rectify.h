#pragma once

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
    Ref<MapGrid> DicMapData;
    bool m_isUpBlocked = false;
    bool m_isLeftBlocked = false;
    bool m_isDownBlocked = false;
    bool m_isRightBlocked = false;
};

/// The same for a saucer's rider, who passes over boxes.
class MoveRectifyUFO final : public MoveRectifyBase {
public:
    using MoveRectifyBase::MoveRectifyBase;

private:
    bool CheckMapNodeHinder(const MapNode& node) const override { return node.groupType == NodeGroupType::Solid; }
};

}  // namespace proDrav
