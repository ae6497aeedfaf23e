/*
 * Ties the map and its props to the game's steps: the stored string becomes cells only on the
 * change from `Ready` to `LoadScreen`.
 */
#include "battle/map/map_handle.h"

#include "framework/main_manager.h"

namespace proDrav {

void MapHandle::SetGreateMapData(std::string mapData) {
    m_strMapData = std::move(mapData);
    m_curGameStep = Main().GetGameStep();
}

void MapHandle::RemoveAtAll() {
    m_map->RemoveAtAll();
    m_props->RemoveAtAll();
    // An empty successor takes over at once, so the forwarding calls always have an object to
    // reach.
    engine::DropAtFrameEnd(std::exchange(m_map, std::make_unique<MapGenerate>()));
    engine::DropAtFrameEnd(std::exchange(m_props, std::make_unique<PropsHandle>()));
}

void MapHandle::OnGameStep(GameStep from, GameStep to) {
    if (from == GameStep::Ready && to == GameStep::LoadScreen) {
        StartHandle(m_map, Com);
        m_map->TestGreateMap(m_strMapData);
        StartHandle(m_props, Com);
    } else if (from == GameStep::EnterBattle && to == GameStep::StartBattleGame) {
        m_props->BeginGeneratePropsInNot();
    }
}

}  // namespace proDrav
