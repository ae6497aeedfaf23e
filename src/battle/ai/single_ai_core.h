#pragma once

#include <deque>
#include <optional>

#include "battle/ai/a_star_wrapper.h"

namespace proDravCore {

/// A strategy: a way to make a plan.
enum class AIState {
    GatherFindInit,  ///< Walk to a box that is not adjacent, and bomb it.
    GatherFindLv1,   ///< The same for any box, along one of the fixed routes.
    GatherFindLv2,   ///< The same for any box that a path leads to.
    AttackLv1,       ///< Bomb on the spot.
    AttackLv2,       ///< Bomb the nearest enemy's cell.
    AttackLv3,       ///< Bomb in line with the nearest enemy.
    AttackLv4,       ///< The same, on a cell that another bomb will set off.
    EludeLv1,        ///< Leave the danger that all computer players know of.
    EludeLv2,        ///< Leave the danger as it is this instant.
    ExploreLv1,      ///< Take one step.
    WaitLv1,
    MoveToTargetLv1,
};

/// A step of a plan. A strategy that finds nothing to do leaves its failure marker instead.
enum class AIBehaviour {
    Not,
    Move,
    Bomb,
    Wait,
    GatherFindLV1Fail,
    GatherFindLV2Fail,
    EludeLV1Fail,
    EludeLV2Fail,
    ExploreLV1Fail,
    AttackLv1Fail,
    AttackLv2Fail,
    AttackLv3Fail,
    AttackLv4Fail,
    GatherFindInitFail,
    MoveToTargetLv1Fail,
};

struct AIBehaviourInfo {
    bool IsFailure() const { return BH >= AIBehaviour::GatherFindLV1Fail; }

    /// The cell to walk to first, in a straight line; null for something done on the spot.
    const MapNode* mapPos = nullptr;
    AIBehaviour BH = AIBehaviour::Not;
    /// The way to that cell at the moment when the behaviour became the current one.
    engine::Vec3 dis;
    /// Tells it from every other behaviour of its core.
    int id = 0;
};

/// The mind of one computer player: a queue of behaviours, and the strategies that fill it (ai_strategies.cpp). It
/// moves nothing and knows the match only through its callbacks. Its `SingleAIHandle` owns it.
class SingleAICore {
public:
    void Init();
    void RemoveAtAll();

    void SetTranAureole(const proDrav::ObjectRef& ring) { m_tranAureole = ring; }
    /// The callbacks refresh `ListDanger`, `ListPublicDanger`, the grid's path links and `ListEnemy`.
    void RegisterDangerNode(engine::Callback<> callback) { m_actionGatDangerNodeCallBack = std::move(callback); }
    void RegisterPublicDangerNode(engine::Callback<> callback) {
        m_actionGatPublicDangerNodeCallBack = std::move(callback);
    }
    void RegisterMapData(engine::Callback<> callback) { m_actionClearMapDataCallBack = std::move(callback); }
    void RegisterGetCharacterPos(engine::Callback<> callback) { m_actionGetCharacterPos = std::move(callback); }

    /// Queues the strategy's plan, or its failure marker, and remembers that it was tried.
    void BeginStrategy(AIState state);
    /// Puts the path in front of the queue; `oblique` allows diagonal steps.
    bool AIFindPath(NodePos start, NodePos end, bool oblique);

    /// Makes the first of the queue current. It stays in the queue until it is completed.
    void GetNextBehaviour();
    /// Takes that behaviour out of the queue, if it is still there.
    void BehaviourComplete(const AIBehaviourInfo& behaviour);
    void ClearAllTargetNode();
    const std::deque<AIBehaviourInfo>& Queue() const { return m_listBehaviour; }
    /// From the character to the centre of the behaviour's cell, along the ground.
    engine::Vec3 WayTo(const AIBehaviourInfo& behaviour) const;

    engine::Ref<MapGrid> ArrMap;
    /// The map's live list of empty cells.
    const std::vector<MapNode*>* ListNot = nullptr;
    std::optional<AIBehaviourInfo> CurBehaviour;
    /// The last five strategies, oldest first.
    std::vector<AIState> ListBeHistory;

    NodePos MyNodePos;
    /// Where `MoveToTargetLv1` leads.
    NodePos TempTarget;
    std::vector<NodePos> ListDanger;
    std::vector<NodePos> ListPublicDanger;
    std::vector<NodePos> ListEnemy;

private:
    void CreateBehaviour(AIBehaviour kind, const MapNode* cell = nullptr);
    void RunStrategy(AIState state);

    // Each of these is false when its failure marker has to follow.
    bool GatherFindInit();
    bool GatherFindLv1();
    bool GatherFindLv2();
    bool AttackLv2();
    bool AttackLv3();
    bool AttackLv4();
    bool EludeLv1();
    bool EludeLv2();
    bool ExploreLv1();
    bool MoveToTargetLv1();

    bool MapRangeCheck(NodePos pos) const { return ArrMap && ArrMap->Contains(pos); }
    /// The cell at this index of the ring around the character; null outside the map.
    MapNode* Near(std::size_t index) const { return ArrMap->At(MyNodePos + m_listNearPos[index]); }
    bool IsBoxNear(std::size_t index) const;
    /// A path that is found but has no step does not count, and logs `complaint`.
    bool HasSteps(std::string_view complaint) const;
    bool BombBoxByPath(std::size_t firstIndex, std::string_view complaint);
    bool BombBoxByRoute(std::size_t index);
    bool BombAt(NodePos pos);
    bool BombNearestOf(const std::vector<NodePos>& cells);
    std::vector<NodePos> CellsInLineWithEnemy();
    bool Elude(const std::vector<NodePos>& danger);

    proDrav::ObjectRef m_tranAureole;
    std::deque<AIBehaviourInfo> m_listBehaviour;
    int m_lastId = 0;
    std::vector<NodePos> m_listNearPos;
    std::vector<NodePos> m_listNearTenPos;

    engine::Callback<> m_actionGatDangerNodeCallBack;
    engine::Callback<> m_actionGatPublicDangerNodeCallBack;
    engine::Callback<> m_actionClearMapDataCallBack;
    engine::Callback<> m_actionGetCharacterPos;
};

}  // namespace proDravCore
