/*
 * Starts the battle's handlers, clears them between matches and resets what outlives a match.
 * `Init` has to run first, since the other methods use the handlers it starts or the services
 * around them.
 */
#include "framework/main_manager.h"

#include "battle/ai/ai_handle.h"
#include "battle/bombs/bomb_handle.h"
#include "battle/characters/player_handle.h"
#include "battle/map/map_handle.h"
#include "battle/match/customs_handle.h"
#include "battle/skills/skills_handle.h"
#include "data/data_manager.h"
#include "engine/assets/asset_store.h"
#include "framework/mouse_pos_handle.h"
#include "framework/tools_manager.h"
#include "systems/guidance_handle.h"

namespace proDrav {
namespace {

constexpr int kDiamondsAfterReset = 20;

}  // namespace

// Defined here, where the handler types are complete, as the `unique_ptr` members need for
// deletion.
MainManager::MainManager() = default;
MainManager::~MainManager() = default;

void MainManager::Init() {
    // Set before the handlers start, because `Listen` drops a listener while this is false.
    m_isStarted = true;
    StartHandle(Mph, Com);
    StartHandle(CH, Com);
    // These hear each phase in this order: the map has to be there before the player, and the player before the rest.
    StartHandle(MH, Com);
    StartHandle(PH, Com);
    StartHandle(BH, Com);
    StartHandle(SH, Com);
    StartHandle(AH, Com);
    StartHandle(GH, Com);
    // Raised last, so listeners that the handlers registered while starting hear it.
    SetGameState(GameState::Runtime);
}

void MainManager::RemoveAtAll() {
    Mph->RemoveAtAll();
    CH->RemoveAtAll();
    PH->RemoveAtAll();
    AH->RemoveAtAll();
    BH->RemoveAtAll();
    SH->RemoveAtAll();
    MH->RemoveAtAll();
    Tools().RemoveAtAllEffect();
    // Unloading follows the teardown, when the handlers have let go of their match.
    engine::Resources().UnloadUnused();
}

void MainManager::ResetAtAll() {
    Tools().RemoveAllDelay();
    CustomsHandle::Reset();
    Data().SetParameter1(kDiamondsAfterReset);
    Tools().StopAudtioAtAll();
    engine::Resources().UnloadUnused();
}

bool MainManager::CheckGuidance(NewGuidance panel) { return GH->CheckGuidance(panel); }
void MainManager::FinishGuidance(NewGuidance panel) { GH->FinishGuidance(panel); }

}  // namespace proDrav
