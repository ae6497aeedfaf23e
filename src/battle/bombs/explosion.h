#pragma once

#include <vector>

#include "battle/bombs/explode_node_pos.h"

namespace proDrav {

class BombBase;
class BombHandle;
class MapGrid;
struct MapNode;

/// One picture of a blast: its centre, a stretch of an arm, or an arm's end.
struct ExplodeEffect {
    bool isStart = false;
    NodePos node;
    /// Degrees about the vertical axis; 0 points up the map.
    int direction = 0;
    bool tailEnd = false;
};

/// One bomb going off, with every bomb that it sets off in turn. All their blasts are traced on the map as it was,
/// and only then is anything destroyed or anyone hit, so a box shields what is behind it from the whole chain.
class Explosion {
public:
    Explosion(BombHandle& bombs, const MapGrid& grid) : m_bombs(bombs), m_grid(grid) {}

    void Run(BombBase& first);

private:
    void ExplodeInPool(BombBase& bomb);
    void CheckMapNode(const MapNode& node, const Ref<CharacterBase>& owner, const ExplodeEffect& effect);
    /// False when this owner's blasts had reached the cell already.
    bool CheckNode2List(const Ref<CharacterBase>& owner, const ExplodeEffect& effect);
    void BurnProps(NodePos pos);
    void Apply() const;

    BombHandle& m_bombs;
    const MapGrid& m_grid;

    std::vector<BombBase*> m_listThisTimeExplodeBomb;
    std::vector<ExplodeNodePos> m_listThisTimeExplodeNode;
    std::vector<NodePos> m_listThisTimeDestroyNode;
    std::vector<NodePos> m_listThisTimeDestroyProps;
    std::vector<ExplodeEffect> m_listExpload;
};

}  // namespace proDrav
