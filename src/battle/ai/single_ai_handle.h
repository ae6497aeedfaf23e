#pragma once

#include "battle/ai/single_ai_core.h"
#include "framework/str_delay.h"

namespace proDrav {

class CharacterBase;

/// The driver of one computer player: chooses the strategy for its core, and walks the character through the plan.
/// `AIHandle` owns it.
class SingleAIHandle final : public engine::Tracked {
public:
    void SetCharacter(const Ref<CharacterBase>& driven) { character = driven; }
    void Init();
    void RemoveAtAll();

    /// Thinks: danger comes first, then a bubble nearby, then the plan in hand, and else a new one.
    void StrategyHandle();
    void OnSecond() { StrategyHandle(); }
    /// Targets come from the strategies alone, so there is none to draw.
    void RandomTarget() {}

    void SetMyNodePos(NodePos pos) { core.MyNodePos = pos; }
    void DieHandle() { DropPlan(); }
    /// Starts afresh, after a respawn or a change of mount.
    void Resurgence();
    void FromHelpResurgence() { StrategyHandle(); }

    void StopAI();
    void RecoverAI();
    void TestAIFindPath(NodePos target);

private:
    using AIState = proDravCore::AIState;

    // Each is true when it has begun a strategy.
    bool PrecedenceStrategy();
    bool SecondPrecedenceStrategy();
    bool HistoryStrategy();
    void RandomStrategy();
    void Begin(AIState state);
    void DropPlan();

    void Update();
    void Move();
    void DoBehavoiure(proDravCore::AIBehaviourInfo behaviour);
    void Rethink();
    void GetNextBehaviour();

    void GetDangerNode();
    void GetPublicDangerNode();
    static void MapDataClear();
    void GetCharacterPos();

    proDravCore::SingleAICore core;
    Ref<CharacterBase> character;
    strDelay m_dalWait;
};

}  // namespace proDrav
