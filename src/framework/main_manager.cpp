#include "framework/main_manager.h"

#include "engine/assets/asset_store.h"
#include "framework/tools_manager.h"

namespace proDrav {

MainManager::MainManager() = default;
MainManager::~MainManager() = default;

void MainManager::Init() {
    m_isStarted = true;
    SetGameState(GameState::Runtime);
}

void MainManager::RemoveAtAll() {
    Tools().RemoveAtAllEffect();
    engine::Resources().UnloadUnused();
}

}  // namespace proDrav
