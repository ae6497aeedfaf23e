/*
 * Keeps the queue of behaviours and a copy of the current one. The driver begins a strategy, makes
 * the front of the queue current, carries it out, reports it complete by id and takes the next.
 * Init fills the offset tables, so it has to run before a strategy, and the grid and callbacks
 * have to be set by then too.
 */
#include "battle/ai/single_ai_core.h"

#include "battle/ai/ai_near_strategy.h"
#include "engine/scene/scene_object.h"

namespace proDravCore {
namespace {

// The driver looks for three entries before it waits for a blast, so this must not fall below 3.
constexpr std::size_t kHistoryLength = 5;

}  // namespace

void SingleAICore::Init() {
    ClearAllTargetNode();
    ListBeHistory.clear();
    m_listNearPos = AINearStrategy::GetNearPos();
    m_listNearTenPos = AINearStrategy::GetNearTenPos();
}

void SingleAICore::RemoveAtAll() {
    ClearAllTargetNode();
    ArrMap = nullptr;
    ListNot = nullptr;
    m_tranAureole = nullptr;
}

void SingleAICore::BeginStrategy(AIState state) {
    RunStrategy(state);
    ListBeHistory.push_back(state);
    if (ListBeHistory.size() > kHistoryLength) ListBeHistory.erase(ListBeHistory.begin());
}

bool SingleAICore::AIFindPath(NodePos start, NodePos end, bool oblique) {
    if (!MapRangeCheck(start) || !MapRangeCheck(end)) return false;
    m_actionClearMapDataCallBack();

    MapNode& first = *ArrMap->At(start);
    const MapNode& last = *ArrMap->At(end);
    const AStarWrapper& search = AStarWrapper::Instance();
    if (!(oblique ? search.FindPath(first, last, *ArrMap) : search.FindPathOnOblique(first, last, *ArrMap)))
        return false;

    // Walking back from the goal and pushing to the front restores walking order: links from C to
    // B to A, with A the start, are queued as B, then C. The start itself is left out.
    for (const MapNode* node = &last; node != &first; node = node->Parent) {
        m_listBehaviour.push_front({.mapPos = node, .BH = AIBehaviour::Move, .id = ++m_lastId});
    }
    return true;
}

void SingleAICore::CreateBehaviour(AIBehaviour kind, const MapNode* cell) {
    m_listBehaviour.push_back({.mapPos = cell, .BH = kind, .id = ++m_lastId});
}

void SingleAICore::GetNextBehaviour() {
    CurBehaviour.reset();
    if (m_listBehaviour.empty()) return;
    CurBehaviour = m_listBehaviour.front();
    CurBehaviour->dis = WayTo(*CurBehaviour);
}

// Ids go on counting even after Init, so completing a behaviour of a dropped plan removes nothing
// from the new one.
void SingleAICore::BehaviourComplete(const AIBehaviourInfo& behaviour) {
    std::erase_if(m_listBehaviour, [id = behaviour.id](const AIBehaviourInfo& queued) { return queued.id == id; });
}

void SingleAICore::ClearAllTargetNode() {
    m_listBehaviour.clear();
    CurBehaviour.reset();
}

engine::Vec3 SingleAICore::WayTo(const AIBehaviourInfo& behaviour) const {
    if (!behaviour.mapPos) return {};
    const engine::Vec3 way = behaviour.mapPos->m_pos - m_tranAureole->Position();
    return {way.x, 0, way.z};
}

}  // namespace proDravCore
