/*
 * Works through a chain of bombs as a queue: each one is retired, its arms are walked, and bombs
 * met on the way join the end. The walk mostly gathers cells, props and pictures in lists, and
 * Apply carries them out once the queue has run dry. Nothing empties the lists, so an object
 * serves for a single Run.
 */
#include "battle/bombs/explosion.h"

#include "battle/bombs/blast_arms.h"
#include "battle/bombs/bomb_handle.h"
#include "battle/characters/character_base.h"
#include "battle/map/props_handle.h"
#include "engine/core/lists.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kEffectSeconds = 0.8f;

int YawOf(NodePos side) {
    if (side == kRight) return 90;
    if (side == kDown) return 180;
    return side == kLeft ? 270 : 0;
}

std::string_view NameOf(const ExplodeEffect& effect) {
    if (effect.isStart) return "Screen/ExplodeEffecCenter";
    return effect.tailEnd ? "Screen/ExplodeEffecTail" : "Screen/ExplodeEffec";
}

}  // namespace

void Explosion::Run(BombBase& first) {
    Tools().PlayAudio(Sound::Boom);
    m_listThisTimeExplodeBomb.push_back(&first);
    // By index, since each blast appends the bombs that it meets.
    for (std::size_t i = 0; i < m_listThisTimeExplodeBomb.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The reference is to the bomb itself, not to the slot in the vector, so it survives when
        // the vector grows during the call.
        ExplodeInPool(*m_listThisTimeExplodeBomb[i]);
    }
    Apply();
}

void Explosion::ExplodeInPool(BombBase& bomb) {
    if (bomb.IsExplode()) return;
    // Retiring comes before the walk, so no later arm finds this bomb on its cell again. Its cell,
    // force and owner can still be read afterwards.
    m_bombs.Retire(bomb);

    const NodePos pos = bomb.GetNode();
    const Ref<CharacterBase>& owner = bomb.GetCharacter();
    // If an arm of the same owner has reached this cell before, the arm's picture stays and no
    // centre is added. That arm has also dealt with the cell and its props already.
    if (CheckNode2List(owner, {.isStart = true, .node = pos})) {
        if (m_grid.At(pos)->groupType != NodeGroupType::HideSolid) engine::AppendOnce(m_listThisTimeDestroyNode, pos);
        BurnProps(pos);
    }
    WalkBlastArms(m_grid, pos, bomb.Force(), [&](const MapNode& node, NodePos side, bool isTail) {
        CheckMapNode(node, owner, {.node = node.m_nodePos, .direction = YawOf(side), .tailEnd = isTail});
    });
}

void Explosion::CheckMapNode(const MapNode& node, const Ref<CharacterBase>& owner, const ExplodeEffect& effect) {
    const NodePos pos = node.m_nodePos;
    CheckNode2List(owner, effect);
    BurnProps(pos);
    // Only bombs resting on a cell are found, so the blast passes a sliding one without setting it
    // off.
    if (BombBase* met = m_bombs.BombAt(pos)) engine::AppendOnce(m_listThisTimeExplodeBomb, met);

    if (node.groupType == NodeGroupType::Hollow || node.groupType == NodeGroupType::Hide) {
        engine::AppendOnce(m_listThisTimeDestroyNode, pos);
        // After the burning, so the prop survives this blast, though not a second one of the chain.
        Main().BoxCreateProps(pos);
    }
}

bool Explosion::CheckNode2List(const Ref<CharacterBase>& owner, const ExplodeEffect& effect) {
    // Cell and owner together make the key. Where blasts of two owners cross, both entries are
    // kept and the hit checks in Apply see both; two bombs of one owner leave a single entry.
    const bool isNew = engine::AppendOnce(m_listThisTimeExplodeNode, {effect.node, owner});
    if (isNew) m_listExpload.push_back(effect);
    return isNew;
}

void Explosion::BurnProps(NodePos pos) {
    if (Main().GetDicMapProps().contains(pos)) engine::AppendOnce(m_listThisTimeDestroyProps, pos);
}

void Explosion::Apply() const {
    for (const NodePos pos : m_listThisTimeDestroyNode) Main().RemoveMapNode(pos);
    for (const NodePos pos : m_listThisTimeDestroyProps) Main().RemoveMapProps(pos);
    for (const ExplodeEffect& effect : m_listExpload) {
        Tools().ShowEffectPool(NameOf(effect), effect.node.ToWorld(), Vec3(0, effect.direction, 0), kEffectSeconds);
    }
    Main().PlayerCheckExplode(m_listThisTimeExplodeNode);
    Main().AICheckExplode(m_listThisTimeExplodeNode);
    if (const Ref<CharacterBase> player = Main().GetPlayerCharacter()) player->RefreshMoveRectifyBox();
}

}  // namespace proDrav
