#include "framework/main_manager.h"

#include "data/data_manager.h"
#include "engine/assets/asset_store.h"
#include "framework/mouse_pos_handle.h"
#include "framework/tools_manager.h"
#include "systems/guidance_handle.h"

namespace proDrav {
namespace {

constexpr int kDiamondsAfterReset = 20;

}  // namespace

MainManager::MainManager() = default;
MainManager::~MainManager() = default;

void MainManager::Init() {
    m_isStarted = true;
    StartHandle(Mph, Com);
    StartHandle(GH, Com);
    SetGameState(GameState::Runtime);
}

void MainManager::RemoveAtAll() {
    Mph->RemoveAtAll();
    Tools().RemoveAtAllEffect();
    engine::Resources().UnloadUnused();
}

void MainManager::ResetAtAll() {
    Tools().RemoveAllDelay();
    Data().SetParameter1(kDiamondsAfterReset);
    Tools().StopAudtioAtAll();
    engine::Resources().UnloadUnused();
}

bool MainManager::CheckGuidance(NewGuidance panel) { return GH->CheckGuidance(panel); }
void MainManager::FinishGuidance(NewGuidance panel) { GH->FinishGuidance(panel); }

}  // namespace proDrav
