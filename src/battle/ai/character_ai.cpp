/*
 * Moves a computer player's character and keeps its driver informed of where it is. Death, revival
 * and mounting are handled by the base class first and then passed to the driver, death at once
 * and the others after a delay that lets the character recover or finish its hop.
 */
#include "battle/ai/character_ai.h"

#include "battle/ai/single_ai_handle.h"
#include "data/data_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

/// It has arrived when the cell's centre is less than this many seconds away.
constexpr float kArrivalSeconds = 0.08f;
constexpr float kRecoverySeconds = 1;
/// Just after the hop onto a mount or off it.
constexpr float kAfterHopSeconds = 0.55f;

}  // namespace

void CharacterAI::SetAI(SingleAIHandle& driver) {
    m_AI = driver;
    driver.SetMyNodePos(CountNodePos());
    m_label.HideLog();
}

void CharacterAI::InitProperty() { SetLevels(*Data().GameData().GetCharacterLevel0Data(static_cast<int>(m_type))); }

const MapNode* CharacterAI::GetMapNode(NodePos pos) const { return ArrMapData ? ArrMapData->At(pos) : nullptr; }

void CharacterAI::Update() {
    if (!m_rigid) return;
    // The distance below which the driver counts a cell as reached: at a speed of 5 it is 0.4. At
    // speed 0 it is 0, and nothing counts as reached.
    RealSpeed = kArrivalSeconds * glm::length(m_v3OriginSpeed);
    UpdataMove(m_v3OriginSpeed);
    m_AI->SetMyNodePos(GetNodePos());
}

void CharacterAI::FromHelpResurgence() {
    CharacterBase::FromHelpResurgence();
    Tools().DelayCall(kRecoverySeconds, m_AI->Bind(&SingleAIHandle::FromHelpResurgence));
}

void CharacterAI::DieHandle() {
    CharacterBase::DieHandle();
    m_AI->DieHandle();
}

void CharacterAI::Resurgence() {
    CharacterBase::Resurgence();
    ReplanAfter(kRecoverySeconds);
}

void CharacterAI::GetRide(ScreenPropsType kind) {
    CharacterBase::GetRide(kind);
    ReplanAfter(kAfterHopSeconds);
}

void CharacterAI::RemoveRide(ScreenPropsType kind) {
    CharacterBase::RemoveRide(kind);
    ReplanAfter(kAfterHopSeconds);
}

// The driver's Resurgence drops the old plan and chooses a strategy at once, which is why mounting
// and dismounting use it too.
void CharacterAI::ReplanAfter(float seconds) { Tools().DelayCall(seconds, m_AI->Bind(&SingleAIHandle::Resurgence)); }

}  // namespace proDrav
