#pragma once

#include "battle/map/map_generate.h"
#include "battle/map/props_handle.h"
#include "battle/phase_handle.h"

namespace proDrav {

/// The map of the match and the props on it: built at `LoadScreen`, gone with the tear-down. In between matches it
/// holds an empty map, so every question has an answer. `MainManager` owns it.
class MapHandle final : public PhaseHandle {
public:
    /// The map string of the next match.
    void SetGreateMapData(std::string mapData);
    void RemoveAtAll();

    void SetMapData(std::string mapData) { m_map->SetMapData(std::move(mapData)); }
    void SetToGroup(const ObjectRef& object, SetParentType type) { m_map->SetToGroup(object, type); }
    Ref<MapGrid> GetArrMapData() const { return m_map->GetArrMapData(); }
    const std::vector<MapNode*>& GetStartData() const { return m_map->GetStartData(); }
    const std::vector<MapNode*>& GetNotData() const { return m_map->GetNotData(); }
    void RemoveMapNode(NodePos pos) { m_map->RemoveMapNode(pos); }
    bool TryInSet2Hide(NodePos pos, CharacterBase& character) { return m_map->TryInSet2Hide(pos, character); }
    bool TryInSet2Hide(NodePos pos, BombBase& bomb) { return m_map->TryInSet2Hide(pos, bomb); }
    void ClearParent() { m_map->ClearParent(); }
    void MapCheck() const { m_map->MapCheck(); }
    void MapShowAllData() const { m_map->MapShowAllData(); }

    void TryCreateProps(NodePos pos, ScreenPropsType kind) { m_props->TryCreateProps(pos, kind); }
    void BoxCreateProps(NodePos pos) { m_props->BoxCreateProps(pos); }
    void KillsedCreateProps(NodePos centre, int num) { m_props->KillsedCreateProps(centre, num); }
    void CheckProps(NodePos pos, CharacterBase& character) { m_props->CheckProps(pos, character); }
    const MapProps& GetDicMapProps() const { return m_props->GetDicMapProps(); }
    void RemoveMapProps(NodePos pos) { m_props->RemoveMapProps(pos); }

private:
    void OnGameStep(GameStep from, GameStep to) override;

    std::string m_strMapData;
    std::unique_ptr<MapGenerate> m_map = std::make_unique<MapGenerate>();
    std::unique_ptr<PropsHandle> m_props = std::make_unique<PropsHandle>();
};

}  // namespace proDrav
