/*
 * Draws props by weighted odds, keeps at most one on a cell, and passes them between the map and a
 * pool for each kind. Boxes, kills and random drops all end in `TryCreateProps`, which takes from
 * the pool first; `RemoveMapProps` puts them back there. The random drops are a chain in which
 * each turn books the next.
 */
#include "battle/map/props_handle.h"

#include "battle/characters/character_base.h"
#include "battle/map/map_grid.h"
#include "data/bin_data_reader.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

/// A random prop lands this long after its place was marked.
constexpr float kLandingSeconds = 2;
constexpr float kMarkSeconds = 5;
constexpr int kKillDropReach = 3;

}  // namespace

void PropsHandle::ProbabilityCount() {
    for (const PropsGenerateTableDefine& row : Tables().GetPropsGenerateList()) {
        // The row's `RealIndex` is taken as the enum value, so the table must number the kinds as
        // `ScreenPropsType` does.
        const auto kind = static_cast<ScreenPropsType>(row.RealIndex);
        m_listBoxProbability.Add(kind, row.Box);
        m_listRandomProbability.Add(kind, row.Ramdon);
        m_listKillsedProbability.Add(kind, row.Killsed);
    }
}

void PropsHandle::RemoveAtAll() {
    Tools().RemoveDelay(m_strCreateProps);
    for (const auto& [pos, prop] : m_listScreenProps) prop.RemoveAtAll();
    m_listScreenProps.clear();
    m_dicPropsPool.clear();
}

ScreenPropsType PropsHandle::CreateHandle(const Odds& odds) {
    const ScreenPropsType* kind = odds.Pick();
    // A draw without a result becomes `Not`, which `TryCreateProps` ignores, so callers need no
    // check.
    return kind ? *kind : ScreenPropsType::Not;
}

void PropsHandle::TryCreateProps(NodePos pos, ScreenPropsType kind) {
    if (kind == ScreenPropsType::Not || m_listScreenProps.contains(pos)) return;
    // This already takes the cell with a blank prop, which either branch fills through the
    // reference.
    PropsBase& prop = m_listScreenProps[pos];
    std::vector<PropsBase>& pool = m_dicPropsPool[kind];
    if (pool.empty()) {
        prop.TryCreateProps(pos, kind);
    } else {
        // Copied before the erase, because `front` refers into the pool.
        prop = pool.front();
        pool.erase(pool.begin());
        prop.PlaceProps(pos);
    }
}

void PropsHandle::BoxCreateProps(NodePos pos) { TryCreateProps(pos, CreateHandle(m_listBoxProbability)); }

void PropsHandle::KillsedCreateProps(NodePos centre, int num) {
    const Ref<MapGrid> grid = Main().GetArrMapData();
    if (!grid) return;
    for (const NodePos offset : RingOffsets(kKillDropReach)) {
        const MapNode* node = grid->At(centre + offset);
        if (!node || node->groupType != NodeGroupType::Not || m_listScreenProps.contains(node->m_nodePos)) continue;
        // Cells skipped above cost nothing, but a draw of `Not` does: with `num` 2, two empty
        // cells get a draw and the third ends the loop.
        if (num-- <= 0) return;
        TryCreateProps(node->m_nodePos, CreateHandle(m_listKillsedProbability));
    }
}

void PropsHandle::GeneratePropsInNot() {
    const ScreenPropsType kind = CreateHandle(m_listRandomProbability);
    if (const std::vector<MapNode*>& empty = Main().GetNotData(); !empty.empty()) {
        const NodePos pos = engine::Random::Pick(empty)->m_nodePos;
        Tools().ShowEffect("Screen/PropsCreate", pos.ToWorld(), {}, kMarkSeconds);
        // The kind is settled now, but the cell is checked again on landing, when a prop that has
        // come to lie there meanwhile wins.
        Tools().DelayCall(kLandingSeconds, Bind([this, pos, kind] { TryCreateProps(pos, kind); }));
    }
    // Booked even when no cell was empty, or the chain would end there.
    m_strCreateProps = Tools().DelayCall(CommonHandle::RandomCreateTime, Bind(&PropsHandle::GeneratePropsInNot));
}

void PropsHandle::CheckProps(NodePos pos, CharacterBase& character) {
    const auto found = m_listScreenProps.find(pos);
    if (found == m_listScreenProps.end()) return;
    if (character.State == CharacterAnim::Trapped || character.State == CharacterAnim::Die) return;
    // Must come before the removal, which takes away the entry `found` points to.
    character.GetProps(found->second.Type());
    RemoveMapProps(pos);
}

void PropsHandle::RemoveMapProps(NodePos pos) {
    // `extract` keeps the entry alive outside the map, so it can still be pooled below.
    const auto taken = m_listScreenProps.extract(pos);
    if (!taken) return;
    const PropsBase& prop = taken.mapped();
    prop.IntoPool();
    m_dicPropsPool[prop.Type()].push_back(prop);
}

}  // namespace proDrav
