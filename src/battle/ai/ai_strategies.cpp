/*
 * Turns a chosen strategy into queued behaviours. BeginStrategy enters through RunStrategy, which
 * calls one planner; the planner looks over offsets around the character or the nearest enemy and
 * fills the queue by a path search, a fixed route or a single behaviour. When a planner returns
 * false, a failure marker is queued for the driver to act on. The planners expect an empty queue,
 * since they treat its last entry as the end of their own path.
 */
#include <algorithm>

#include "battle/ai/single_ai_core.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace proDravCore {
namespace {

/// The ring begins with the four cells that touch the character's own.
constexpr std::size_t kAdjacentCount = 4;
constexpr std::string_view kEmptyPathComplaint = "不知道为啥长度为)";

/// A fixed way to the side of a box. All numbers are indexes of the ring:
///
///                 24
///              25 12 39
///           26 13  4 23 38
///        27 14  5  0 11 22 37
///     28 15  6  1  .  3 10 21 36
///        29 16  7  2  9 20 35
///           30 17  8 19 34
///              31 18 33
///                 32
struct Route {
    // The boxes that touch the last step, so one spot serves them all: 12, 13 and 23 all border
    // cell 4. With no steps they border the character's own cell.
    std::vector<std::size_t> boxes;
    /// The bomb goes on the last.
    std::vector<std::size_t> steps;
    /// What a diagonal step brushes past.
    std::vector<std::size_t> corners;
};

// Indexes 0 to 39 stand in one row apiece, so the result is used unchecked; a longer reach would
// need more rows first. For box 26 the way is 5, then 14, and as the step to 5 is diagonal, 0 and
// 1 have to be free too.
const Route& RouteTo(std::size_t box) {
    static const Route kRoutes[] = {
        {{0, 1, 2, 3}, {}},
        {{4, 5}, {0}},
        {{6, 7}, {1}},
        {{8, 9}, {2}},
        {{10, 11}, {3}},
        {{12, 13, 23}, {0, 4}},
        {{14, 15, 16}, {1, 6}},
        {{17, 18, 19}, {2, 8}},
        {{20, 21, 22}, {3, 10}},
        {{24, 25}, {0, 4, 12}},
        {{26, 27}, {5, 14}, {0, 1}},
        {{28, 29}, {1, 6, 15}},
        {{30, 31}, {2, 17}, {7, 8}},
        {{32, 33}, {2, 8, 18}},
        {{34, 35}, {9, 20}, {2, 3}},
        {{36, 37}, {3, 10, 21}},
        {{38, 39}, {0, 23}, {4, 11}},
    };
    return *std::ranges::find_if(kRoutes, [box](const Route& route) { return engine::Contains(route.boxes, box); });
}

/// The first of the cells with the fewest steps from `from`. There must be one.
NodePos NearestOf(const std::vector<NodePos>& cells, NodePos from) {
    return std::ranges::min(cells, {}, [from](NodePos cell) { return StepsBetween(cell, from); });
}

}  // namespace

void SingleAICore::RunStrategy(AIState state) {
    using enum AIBehaviour;
    // The planner has already run as the argument. The marker goes to the back, so anything the
    // planner queued before returning false is carried out first.
    const auto orElse = [this](bool hasPlan, AIBehaviour marker) {
        if (!hasPlan) CreateBehaviour(marker);
    };
    switch (state) {
        case AIState::GatherFindInit: return orElse(GatherFindInit(), GatherFindInitFail);
        case AIState::GatherFindLv1: return orElse(GatherFindLv1(), GatherFindLV1Fail);
        case AIState::GatherFindLv2: return orElse(GatherFindLv2(), GatherFindLV2Fail);
        case AIState::AttackLv1: return CreateBehaviour(Bomb);
        case AIState::AttackLv2: return orElse(AttackLv2(), AttackLv2Fail);
        case AIState::AttackLv3: return orElse(AttackLv3(), AttackLv3Fail);
        case AIState::AttackLv4: return orElse(AttackLv4(), AttackLv4Fail);
        case AIState::EludeLv1: return orElse(EludeLv1(), EludeLV1Fail);
        case AIState::EludeLv2: return orElse(EludeLv2(), EludeLV2Fail);
        case AIState::ExploreLv1: return orElse(ExploreLv1(), ExploreLV1Fail);
        case AIState::WaitLv1: return CreateBehaviour(Wait);
        case AIState::MoveToTargetLv1: return orElse(MoveToTargetLv1(), MoveToTargetLv1Fail);
    }
}

bool SingleAICore::HasSteps(std::string_view complaint) const {
    if (m_listBehaviour.empty()) engine::LogError("{}", complaint);
    return !m_listBehaviour.empty();
}

// ---- Breaking boxes

bool SingleAICore::GatherFindInit() { return BombBoxByPath(kAdjacentCount, "__GatherFindInit error"); }

bool SingleAICore::GatherFindLv1() {
    for (std::size_t index = 0; index < m_listNearPos.size(); ++index) {
        if (IsBoxNear(index) && BombBoxByRoute(index)) return true;
    }
    return false;
}

bool SingleAICore::GatherFindLv2() { return BombBoxByPath(0, kEmptyPathComplaint); }

bool SingleAICore::IsBoxNear(std::size_t index) const {
    const MapNode* node = Near(index);
    return node && node->groupType == proDrav::NodeGroupType::Hollow;
}

// Starting at index 4 skips the boxes beside the character; starting at 0 lets them be bombed from
// where it stands.
bool SingleAICore::BombBoxByPath(std::size_t firstIndex, std::string_view complaint) {
    for (std::size_t index = firstIndex; index < m_listNearPos.size(); ++index) {
        if (!IsBoxNear(index)) continue;
        if (index < kAdjacentCount) {
            CreateBehaviour(AIBehaviour::Bomb);
            return true;
        }
        // No path ends on a wall, so the box is floor for the length of the search.
        MapNode& box = *Near(index);
        box.groupType = proDrav::NodeGroupType::Not;
        const bool isFound = AIFindPath(MyNodePos, box.m_nodePos, false);
        // Has to come before any way out of the loop body, or the box would stay walkable. Hollow
        // is the right value to restore, as IsBoxNear has just found it.
        box.groupType = proDrav::NodeGroupType::Hollow;
        if (!isFound || !HasSteps(complaint)) continue;

        // The box is two steps away or more, so there is a step before its own.
        m_listBehaviour.pop_back();
        // For box 12 with a clear way the path is 0, 4, 12; dropping 12 and changing 4 leaves a
        // move to 0 and a bomb at 4.
        m_listBehaviour.back().BH = AIBehaviour::Bomb;
        return true;
    }
    return false;
}

// The whole route is checked before its first step is queued, so a refused route leaves the queue
// as it was.
bool SingleAICore::BombBoxByRoute(std::size_t index) {
    const Route& route = RouteTo(index);
    const auto isFree = [this](std::size_t cell) { return Near(cell) && !Near(cell)->IsWall(); };
    if (!std::ranges::all_of(route.steps, isFree) || !std::ranges::all_of(route.corners, isFree)) return false;

    if (route.steps.empty()) CreateBehaviour(AIBehaviour::Bomb);
    for (const std::size_t step : route.steps) {
        CreateBehaviour(step == route.steps.back() ? AIBehaviour::Bomb : AIBehaviour::Move, Near(step));
    }
    return true;
}

// ---- Attacking

bool SingleAICore::AttackLv2() {
    m_actionGetCharacterPos();
    return !ListEnemy.empty() && BombAt(NearestOf(ListEnemy, MyNodePos));
}

bool SingleAICore::AttackLv3() { return BombNearestOf(CellsInLineWithEnemy()); }

bool SingleAICore::AttackLv4() {
    std::vector<NodePos> cells = CellsInLineWithEnemy();
    if (cells.empty() || !m_actionGatPublicDangerNodeCallBack) return false;
    m_actionGatPublicDangerNodeCallBack();
    std::erase_if(cells, [this](NodePos cell) { return !engine::Contains(ListPublicDanger, cell); });
    return BombNearestOf(cells);
}

// The enemy's own cell is not among the 16. Walls and the map's edge are not tested here; the path
// search turns down a pick that cannot be reached.
std::vector<NodePos> SingleAICore::CellsInLineWithEnemy() {
    m_actionGetCharacterPos();
    if (ListEnemy.empty()) return {};
    const NodePos enemy = NearestOf(ListEnemy, MyNodePos);
    std::vector<NodePos> cells;
    for (const NodePos offset : m_listNearTenPos) cells.push_back(enemy + offset);
    return cells;
}

bool SingleAICore::BombNearestOf(const std::vector<NodePos>& cells) {
    if (cells.empty()) return false;
    const NodePos target = NearestOf(cells, MyNodePos);
    if (target != MyNodePos) return BombAt(target);

    // The marker that follows makes it think again, and so run from this bomb, at once.
    CreateBehaviour(AIBehaviour::Bomb);
    return false;
}

// No check for an empty path is needed: one that is found has at least the step onto pos, because
// a search from a cell to itself fails.
bool SingleAICore::BombAt(NodePos pos) {
    if (!AIFindPath(MyNodePos, pos, true)) return false;
    m_listBehaviour.back().BH = AIBehaviour::Bomb;
    return true;
}

// ---- Getting about

bool SingleAICore::EludeLv1() {
    m_actionGatPublicDangerNodeCallBack();
    return m_actionGatPublicDangerNodeCallBack && Elude(ListPublicDanger);
}

bool SingleAICore::EludeLv2() {
    m_actionGatDangerNodeCallBack();
    return m_actionGatDangerNodeCallBack && Elude(ListDanger);
}

// Goes by the ring, so nearer refuges are tried first. The danger list is applied to the refuge
// and not to the cells on the way.
bool SingleAICore::Elude(const std::vector<NodePos>& danger) {
    for (const NodePos offset : m_listNearPos) {
        const NodePos refuge = MyNodePos + offset;
        // The path search stands last because its success already queues the steps.
        if (ArrMap->IsFree(refuge) && !engine::Contains(danger, refuge) && AIFindPath(MyNodePos, refuge, true))
            return true;
    }
    return false;
}

// One draw decides: a wall or the map's edge fails without trying another side.
bool SingleAICore::ExploreLv1() {
    const MapNode* next = Near(engine::Random::Range(0, static_cast<int>(kAdjacentCount)));
    if (!next || next->IsWall()) return false;
    CreateBehaviour(AIBehaviour::Move, next);
    return true;
}

bool SingleAICore::MoveToTargetLv1() {
    return AIFindPath(MyNodePos, TempTarget, true) && HasSteps(kEmptyPathComplaint);
}

}  // namespace proDravCore
