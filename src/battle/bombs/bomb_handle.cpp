/*
 * Keeps each bomb either in the live list or in the pool, and finds resting bombs by cell through
 * m_dicBomb, which only points at them. MakeBomb takes a bomb from the pool or creates one, the
 * bomb's fuse calls back into Explode, and the explosion hands every spent bomb to Retire, which
 * pools it. A push takes the bomb out of m_dicBomb until OnPushArrival enters it again, though it
 * stays in the live list. Danger scans go over the live list and therefore include sliding bombs.
 */
#include "battle/bombs/bomb_handle.h"

#include "battle/bombs/blast_arms.h"
#include "battle/bombs/explosion.h"
#include "battle/characters/character_base.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr int kTestForce = 8;
constexpr float kPushRayHeight = 0.5f;
constexpr float kPushRayLength = 1000;
constexpr float kPushSecondsPerCell = 0.05f;
constexpr float kDangerFreshSeconds = 0.3f;
constexpr float kDangerShownSeconds = 1;

// Adds the bomb's own cell and then its arms, leaving out boxes, which a blast reaches but nobody
// can stand on. With force 2 and nothing in the way that gives 1 + 4 * 2 = 9 cells, fewer if other
// bombs have already put some of them in the list.
void BombDangerCheck(const BombBase& bomb, std::vector<NodePos>& danger) {
    engine::AppendOnce(danger, bomb.GetNode());
    WalkBlastArms(*Main().GetArrMapData(), bomb.GetNode(), bomb.Force(), [&](const MapNode& node, NodePos, bool) {
        if (!node.IsWall()) engine::AppendOnce(danger, node.m_nodePos);
    });
}

/// How far a bomb slides from `from` towards `side`: to one unit before the first thing in its way.
float FreeRun(NodePos from, NodePos side) {
    // The distance is taken to the position of the object that was hit, not to the point of
    // impact, and only along the push. An object 4 units away leaves a run of 3, a direct
    // neighbour 0. A ray that hits nothing also gives 0, which PushingBomb takes as no push.
    const auto hit = engine::Physics::Current().Raycast({from.ToWorld(kPushRayHeight), side.ToWorld()}, kPushRayLength);
    return hit ? glm::dot(hit->collider->Object().Position() - from.ToWorld(), side.ToWorld()) - 1 : 0;
}

}  // namespace

// Clears on the way into a battle, so bombs of the previous match are gone before the first new
// one is laid.
void BombHandle::OnGameStep(GameStep from, GameStep to) {
    if (from == GameStep::LoadScreen && to == GameStep::EnterBattle) RemoveAtAll();
}

void BombHandle::RemoveAtAll() {
    for (auto* bombs : {&m_listScreenBomb, &m_listPoolBomb}) {
        for (std::unique_ptr<BombBase>& bomb : std::exchange(*bombs, {})) {
            bomb->RemoveAtAll();
            engine::DropAtFrameEnd(std::move(bomb));
        }
    }
    m_dicBomb.clear();
    m_dicBombType.clear();
    m_listThisExplodeNode.clear();
    m_isNewForPublicDangerNode = false;
}

Ref<BombBase> BombHandle::PlaceBomb(CharacterBase& character) {
    if (CheckPosHasBombs(character.GetNodePos())) return nullptr;
    // Counted only after the cell has proved empty, since it is the bomb's ExploadHandle that
    // lowers the count again. A refused bomb would otherwise use up the character's supply for
    // good.
    ++character.ScreenBomb;
    if (character.IsPlayer) Tools().PlayAudio(Sound::PlaceBoom);
    return MakeBomb(character.GetNodePos(), character.BombForce, character);
}

void BombHandle::TestPlaceBomb(NodePos pos) {
    const Ref<MapGrid> grid = Main().GetArrMapData();
    if (grid && grid->Contains(pos) && !CheckPosHasBombs(pos)) MakeBomb(pos, kTestForce, nullptr);
}

BombBase& BombHandle::MakeBomb(NodePos pos, int force, const Ref<CharacterBase>& owner) {
    if (m_listPoolBomb.empty()) {
        m_listScreenBomb.push_back(std::make_unique<BombBase>());
        m_listScreenBomb.back()->CreateBomb(pos, force, Bind(&BombHandle::Explode));
    } else {
        m_listScreenBomb.push_back(std::move(m_listPoolBomb.front()));
        m_listPoolBomb.erase(m_listPoolBomb.begin());
        m_listScreenBomb.back()->PlacePos(pos, force);
    }
    BombBase& bomb = *m_listScreenBomb.back();
    // Owner and skin are set at every laying, because a pooled bomb still carries those of its
    // last use. The callback to Explode is bound once, at creation, and stays.
    bomb.SetCharacter(owner);
    bomb.SetTexture(SkinOf(owner ? static_cast<BombType>(owner->IntBombsType) : BombType::BombType1));
    m_dicBomb[pos] = &bomb;
    return bomb;
}

std::shared_ptr<engine::Texture> BombHandle::SkinOf(BombType type) {
    std::shared_ptr<engine::Texture>& skin = m_dicBombType[type];
    // Loaded at the first use of a type and then shared by its bombs. A load that gave nothing is
    // tried again next time.
    if (!skin) skin = Tools().ResourcesLoadTexture(fmt::format("Bomb/BombType/{}", engine::EnumName(type)));
    return skin;
}

BombBase* BombHandle::BombAt(NodePos pos) const {
    const auto found = m_dicBomb.find(pos);
    return found != m_dicBomb.end() ? found->second : nullptr;
}

Ref<BombBase> BombHandle::FromTranGetBomb(const ObjectRef& object) const {
    const auto found = std::ranges::find(m_listScreenBomb, object, &BombBase::GetTran);
    return found != m_listScreenBomb.end() ? found->get() : nullptr;
}

void BombHandle::PushingBomb(const CharacterBase& character, const ObjectRef& object) {
    const NodePos from = NodePos::At(object->Position());
    const NodePos away = from - character.GetNodePos();
    BombBase* bomb = BombAt(from);
    // Exactly one axis may differ: an offset of (2, 0) is a push, while (1, 1) and (0, 0) have no
    // clear direction and are dropped.
    if (!bomb || (away.x == 0) == (away.z == 0)) return;

    const NodePos side{glm::sign(away.x), glm::sign(away.z)};
    const float travel = FreeRun(from, side);
    const NodePos target = NodePos::At(from.ToWorld() + side.ToWorld() * travel);
    // A push that goes nowhere must not count, or leaning on a cornered bomb would relight its fuse for ever.
    if (travel <= 0 || target == from || !Main().GetArrMapData()->IsFree(target)) return;

    // From here until OnPushArrival the bomb has no cell, so others can lay a bomb on the old one.
    // A travel of 3 takes 3 * 0.05 = 0.15 s.
    m_dicBomb.erase(from);
    bomb->PushingPos(target, travel * kPushSecondsPerCell, Bind(&BombHandle::OnPushArrival));
    Tools().PlayAudio(Sound::Push);
}

void BombHandle::OnPushArrival(BombBase& bomb) {
    // Another bomb may have taken the cell during the slide. emplace then leaves that entry alone,
    // and the arriving bomb goes off instead of sharing the cell.
    const bool hasRoom = m_dicBomb.emplace(bomb.GetNode(), &bomb).second;
    if (!hasRoom) Explode(bomb);
}

void BombHandle::ExplodeBomb(const ObjectRef& object) {
    if (BombBase* bomb = BombAt(NodePos::At(object->Position()))) bomb->ExplodeAction();
}

void BombHandle::Explode(BombBase& bomb) { Explosion(*this, *Main().GetArrMapData()).Run(bomb); }

void BombHandle::Retire(BombBase& bomb) {
    bomb.ExploadHandle();
    // The entry goes only if it is this bomb's own. A bomb that found its target cell taken
    // reports the same cell as the bomb resting there, which must stay findable.
    if (BombAt(bomb.GetNode()) == &bomb) m_dicBomb.erase(bomb.GetNode());
    const auto live = std::ranges::find(m_listScreenBomb, &bomb, &std::unique_ptr<BombBase>::get);
    // The bomb must still be in the live list, as the result of the search is used untested. Only
    // the owning pointer moves, so references to the bomb stay valid for the running explosion.
    m_listPoolBomb.push_back(std::move(*live));
    m_listScreenBomb.erase(live);
}

const std::vector<NodePos>& BombHandle::GetDangerNode() {
    m_listThisExplodeNode.clear();
    for (const auto& bomb : m_listScreenBomb) BombDangerCheck(*bomb, m_listThisExplodeNode);
    m_isNewForPublicDangerNode = true;
    // Earlier timers keep running, so a second scan may lose its freshness sooner than 0.3 s, but
    // not later. The returned list is shared and is overwritten by the next scan.
    Tools().DelayCall(kDangerFreshSeconds, Bind([this] { m_isNewForPublicDangerNode = false; }));
    return m_listThisExplodeNode;
}

const std::vector<NodePos>& BombHandle::GetPublicDangerNode() {
    return m_isNewForPublicDangerNode ? m_listThisExplodeNode : GetDangerNode();
}

std::vector<NodePos> BombHandle::GetSingleBombDangerNode(const Ref<BombBase>& bomb, bool show) {
    std::vector<NodePos> danger;
    if (bomb) BombDangerCheck(*bomb, danger);
    if (show) {
        for (const NodePos pos : danger)
            Tools().ShowEffectPool("Screen/DangerBox", pos.ToWorld(1), {}, kDangerShownSeconds);
    }
    return danger;
}

}  // namespace proDrav
