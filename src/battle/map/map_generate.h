#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/map/map_grid.h"
#include "battle/map/map_layout.h"
#include "framework/base_handle.h"

namespace proDrav {

class BombBase;
class CharacterBase;

/// Turns a map string into a grid and its scenery, and keeps the two in step as cells are blown away. `MapHandle`
/// makes one for each match.
class MapGenerate final : public BaseHandle {
public:
    /// A string that is no map leaves a root and its groups, but no cells.
    void TestGreateMap(std::string_view mapData);
    void SetMapData(std::string mapData) { m_strMapData = std::move(mapData); }
    void GreateMap() { TestGreateMap(m_strMapData); }
    void RemoveAtAll();

    /// Null without cells.
    Ref<MapGrid> GetArrMapData() const { return m_grid.get(); }
    const std::vector<MapNode*>& GetStartData() const { return m_listStart; }
    /// A cell stands here once more for every time it was cleared.
    const std::vector<MapNode*>& GetNotData() const { return m_listNot; }

    void SetToGroup(const ObjectRef& object, SetParentType type);
    /// Turns the cell into empty floor and shows whatever was hiding there.
    void RemoveMapNode(NodePos pos);
    /// True when the cell is a hiding place, which then remembers its guest.
    bool TryInSet2Hide(NodePos pos, CharacterBase& character);
    bool TryInSet2Hide(NodePos pos, BombBase& bomb);
    void ClearParent();

    void MapCheck() const;
    void MapShowAllData() const;

private:
    static constexpr std::size_t kGroupCount = static_cast<std::size_t>(SetParentType::Other) + 1;

    void Deserialize(std::string_view mapData);
    void GenerateMap();
    void GenerateNode();
    void CreateNode(MapNode& node);
    void CreateOutlines() const;
    void ClearMap();

    ObjectRef Group(SetParentType type) const { return m_groups.at(static_cast<std::size_t>(type)); }
    MapNode* NodeAt(NodePos pos) const { return m_grid ? m_grid->At(pos) : nullptr; }
    void PlaceOnStart(const ObjectRef& object, bool isFirstTime);
    static void Reveal(const MapNode& node);

    std::string m_strMapData;
    MapLayout m_layout;
    std::unique_ptr<MapGrid> m_grid;
    std::vector<MapNode*> m_listStart;
    /// The start cells that nobody has been given yet.
    std::vector<MapNode*> m_listFreeStart;
    std::vector<MapNode*> m_listNot;

    ObjectRef m_root;
    std::array<ObjectRef, kGroupCount> m_groups;
};

}  // namespace proDrav
