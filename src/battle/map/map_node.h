#pragma once

#include <vector>

#include "battle/battle_enums.h"
#include "battle/node_pos.h"

namespace proDrav {

/// One cell of the map. The `MapGrid` owns it. Bombs and props are not part of it.
struct MapNode {
    bool IsWall() const { return groupType == NodeGroupType::Solid || groupType == NodeGroupType::Hollow; }
    bool IsHiding() const { return groupType == NodeGroupType::Hide || groupType == NodeGroupType::HideSolid; }

    void UpdateParent(MapNode& parent, float g) {
        Parent = &parent;
        G = g;
        F = H + g;
    }

    /// What stands on the cell; null on empty floor.
    ObjectRef m_tran;
    NodeGroupType groupType = NodeGroupType::Not;
    MapNodeType type = MapNodeType::Not;
    Vec3 m_pos;
    NodePos m_nodePos;

    /// The characters and bombs that have hidden here at some time.
    std::vector<ObjectRef> m_listHide;
    std::vector<ObjectRef> m_listBomb;

    // What the last path search left: the step before this one, the cost so far, the estimate of the rest, their sum.
    MapNode* Parent = nullptr;
    float G = 0;
    float H = 0;
    float F = 0;
};

}  // namespace proDrav
