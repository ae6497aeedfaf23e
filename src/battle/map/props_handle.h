#pragma once

#include <map>

#include "battle/map/props_base.h"
#include "framework/base_handle.h"
#include "framework/str_delay.h"
#include "framework/weighted_pick.h"

namespace proDrav {

class CharacterBase;

using MapProps = std::map<NodePos, PropsBase>;

/// Puts props on the map (under boxes, around the fallen, and by chance every few seconds) and hands them to whoever
/// steps on them. `MapHandle` makes one for each match.
class PropsHandle final : public BaseHandle {
public:
    void Init() { ProbabilityCount(); }
    void RemoveAtAll();

    /// Nothing happens for `Not`, or where a prop lies already.
    void TryCreateProps(NodePos pos, ScreenPropsType kind);
    void BoxCreateProps(NodePos pos);
    /// Rolls a prop for each of the `num` nearest empty cells.
    void KillsedCreateProps(NodePos centre, int num);
    void BeginGeneratePropsInNot() { GeneratePropsInNot(); }

    void CheckProps(NodePos pos, CharacterBase& character);
    void RemoveMapProps(NodePos pos);
    const MapProps& GetDicMapProps() const { return m_listScreenProps; }

private:
    using Odds = WeightedPick<ScreenPropsType>;

    void ProbabilityCount();
    static ScreenPropsType CreateHandle(const Odds& odds);
    /// Marks a random empty cell for a prop, and books its own next turn.
    void GeneratePropsInNot();

    MapProps m_listScreenProps;
    std::map<ScreenPropsType, std::vector<PropsBase>> m_dicPropsPool;
    Odds m_listBoxProbability;
    Odds m_listRandomProbability;
    Odds m_listKillsedProbability;
    strDelay m_strCreateProps;
};

}  // namespace proDrav
