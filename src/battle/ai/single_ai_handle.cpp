#include "battle/ai/single_ai_handle.h"

#include "battle/characters/character_base.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {

using proDravCore::AIBehaviour;
using proDravCore::AIBehaviourInfo;
using enum proDravCore::AIState;

namespace {

constexpr float kBubbleSightDistance = 5;
/// As long as a fuse.
constexpr float kWaitSeconds = 3.5f;

/// A roll from 0 to 100 picks the first strategy that it is below.
constexpr std::pair<float, proDravCore::AIState> kOdds[] = {
    {50, ExploreLv1}, {60, AttackLv1},     {65, AttackLv2},      {70, AttackLv3},
    {75, AttackLv4},  {90, GatherFindLv1}, {100, GatherFindLv2},
};

}  // namespace

void SingleAIHandle::Init() {
    core.Init();
    core.SetTranAureole(character->GetAureole());
    core.ArrMap = Main().GetArrMapData();
    core.ListNot = &Main().GetNotData();
    core.RegisterDangerNode(Bind(&SingleAIHandle::GetDangerNode));
    core.RegisterPublicDangerNode(Bind(&SingleAIHandle::GetPublicDangerNode));
    core.RegisterMapData(&SingleAIHandle::MapDataClear);
    core.RegisterGetCharacterPos(Bind(&SingleAIHandle::GetCharacterPos));
    Main().RegisterUpdate(Bind(&SingleAIHandle::Update));
}

void SingleAIHandle::RemoveAtAll() {
    Main().UnregisterUpdate(Bind(&SingleAIHandle::Update));
    DropPlan();
    core.RemoveAtAll();
    std::exchange(character, nullptr)->RemoveAtAll();
}

void SingleAIHandle::StopAI() {
    character->StopCharacter();
    Main().UnregisterUpdate(Bind(&SingleAIHandle::Update));
    DropPlan();
}

void SingleAIHandle::RecoverAI() {
    character->ResumeAfterStop();
    character->RecoverCharacter();
    Main().RegisterUpdate(Bind(&SingleAIHandle::Update));
}

void SingleAIHandle::Resurgence() {
    DropPlan();
    StrategyHandle();
}

void SingleAIHandle::TestAIFindPath(NodePos target) {
    if (core.AIFindPath(core.MyNodePos, target, true)) GetNextBehaviour();
}

// ---- Choosing a strategy

void SingleAIHandle::StrategyHandle() {
    if (!character || PrecedenceStrategy() || SecondPrecedenceStrategy() || core.CurBehaviour) return;
    if (!HistoryStrategy()) RandomStrategy();
}

bool SingleAIHandle::PrecedenceStrategy() {
    const std::optional<AIBehaviourInfo>& current = core.CurBehaviour;
    const bool isOnItsWay =
        current && current->BH == AIBehaviour::Move && !Main().CheckPosHasBombs(current->mapPos->m_nodePos);
    if (isOnItsWay || !engine::Contains(Main().GetPublicDangerNode(), character->GetNodePos())) return false;
    DropPlan();
    Begin(EludeLv1);
    return true;
}

bool SingleAIHandle::SecondPrecedenceStrategy() {
    // Friend or foe: the same touch frees the one and pops the other.
    for (const Ref<CharacterBase>& other : Main().ListAllChatacter) {
        if (other == character || other->State != CharacterAnim::Trapped) continue;
        if (glm::distance(other->GetPos(), character->GetPos()) >= kBubbleSightDistance) continue;
        DropPlan();
        core.TempTarget = other->GetNodePos();
        Begin(MoveToTargetLv1);
        return true;
    }
    return false;
}

bool SingleAIHandle::HistoryStrategy() {
    const std::vector<AIState>& history = core.ListBeHistory;
    if (history.empty()) {
        Begin(GatherFindInit);
        return true;
    }
    // Having bombed a box and taken cover, it waits for the blast.
    if (history.size() < 3) return false;
    const AIState last = history.back();
    const AIState before = history[history.size() - 2];
    if ((last != EludeLv1 && last != EludeLv2) || (before != GatherFindLv1 && before != GatherFindLv2)) return false;
    Begin(WaitLv1);
    return true;
}

void SingleAIHandle::RandomStrategy() {
    const float roll = engine::Random::Percent();
    for (const auto& [below, state] : kOdds) {
        if (roll < below) return Begin(state);
    }
}

void SingleAIHandle::Begin(AIState state) {
    core.BeginStrategy(state);
    GetNextBehaviour();
}

void SingleAIHandle::DropPlan() {
    Tools().RemoveDelay(m_dalWait);
    core.ClearAllTargetNode();
}

// ---- Carrying out the plan

void SingleAIHandle::Update() {
    if (!character) return;
    Move();
    character->Update();
}

void SingleAIHandle::Move() {
    if (!core.CurBehaviour) return;
    if (core.CurBehaviour->mapPos) {
        // Handed on in every frame, not only when it changes: one that was out of play when its way last changed
        // would otherwise stand still short of its goal until the plan is dropped.
        const Vec3 way = core.WayTo(*core.CurBehaviour);
        character->Move(way);
        if (glm::length(way) >= character->RealSpeed) return;
    }
    DoBehavoiure(*core.CurBehaviour);
    GetNextBehaviour();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a new plan replaces the behaviour that was handed in.
void SingleAIHandle::DoBehavoiure(AIBehaviourInfo behaviour) {
    if (behaviour.BH == AIBehaviour::Wait) {
        if (m_dalWait.IsPending()) return;
        const auto goOn = [this, behaviour] {
            core.BehaviourComplete(behaviour);
            GetNextBehaviour();
        };
        m_dalWait = Tools().DelayCall(kWaitSeconds, Bind(goOn));
        return;
    }
    if (behaviour.BH == AIBehaviour::Bomb) character->PlaceBomb();
    if (behaviour.IsFailure() && behaviour.BH != AIBehaviour::MoveToTargetLv1Fail) Rethink();
    core.BehaviourComplete(behaviour);
}

void SingleAIHandle::Rethink() {
    StrategyHandle();
    // A second failure waits for the next tick; someone cornered would otherwise search again in every frame.
    if (core.CurBehaviour && core.CurBehaviour->IsFailure()) core.BehaviourComplete(*core.CurBehaviour);
}

void SingleAIHandle::GetNextBehaviour() {
    core.GetNextBehaviour();
    if (core.CurBehaviour) character->Move(core.CurBehaviour->dis);
}

// ---- What the core asks for

void SingleAIHandle::GetDangerNode() { core.ListDanger = Main().GetDangerNode(); }

void SingleAIHandle::GetPublicDangerNode() { core.ListPublicDanger = Main().GetPublicDangerNode(); }

void SingleAIHandle::MapDataClear() { Main().ClearMapNodeParent(); }

void SingleAIHandle::GetCharacterPos() {
    core.ListEnemy.clear();
    for (const Ref<CharacterBase>& other : Main().ListAllChatacter) {
        if (other->Team != character->Team) core.ListEnemy.push_back(other->GetNodePos());
    }
}

}  // namespace proDrav
