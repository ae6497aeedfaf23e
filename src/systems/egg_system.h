#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/packed_text.h"
#include "data/tables/records.h"
#include "framework/weighted_pick.h"
#include "systems/base_system.h"

namespace proDrav {

/// Also the ID of the egg's table row.
enum class EggType { Egg, Skin };
enum class LuckType { One, More };

/// Category ("1000", "2000", "3000") to the items drawn of it, in drawing order. Empty when a draw gave nothing.
using EggReward = engine::OrderedMap<std::string, ItemMap>;

/// The gacha machine: weighted and scripted draws, the skin pity counter, prices and the grant. Skins that the player
/// owns and roles at their highest level drop out of the draws. The gacha screen takes the payment. DataManager owns
/// it.
class EggSystem final : public BaseSystem {
public:
    static constexpr std::string_view kName = "EggSystem";
    static constexpr int RewardToolCount = 3;
    static constexpr int RewardGold = 200;
    /// The skin egg's draw that gives a skin at the latest.
    static constexpr int MaxLuckySkinCount = 10;

    EggSystem(const std::vector<PatternEggDefine>& eggs, const std::vector<PatternPropsDefine>& catalogue);

    /// One weighted draw.
    EggReward GetReward(EggType eggType);
    /// Uses up the egg's next scripted draw; empty when none is left.
    EggReward GetSpecialReward(EggType eggType);
    /// `count` weighted draws, merged.
    EggReward MoreReward(EggType eggType, int count);
    /// Grants a result. A category that is not one of the three ends the grant.
    void SaveReward(const EggReward& result);

    /// What `drawn` units of an item come to when they are granted.
    static int GrantedCount(int itemId, int drawn);
    static int GetMoney(EggType eggType, LuckType luckType);

    // The timer of a free draw, in Unix seconds.
    std::int64_t GetCurTime() const;
    /// 0 when never set.
    std::int64_t GetFreeTime() const;
    void SetFreeTime();
    std::int64_t GetEndTime() const { return 0; }
    /// "01:02:05".
    static std::string GetDownTime(std::int64_t seconds);

private:
    struct Egg {
        PatternEggDefine row;  ///< Its texts without brackets.
        WeightedPick<std::string> outcomes;
        std::map<std::string, WeightedPick<int>, std::less<>> items;  ///< By category; no list is empty.
    };

    void Rebuild();
    void BuildOutcomes(Egg& egg) const;
    void BuildItems(Egg& egg);
    bool Retire(std::string_view category, int itemId);
    bool AllSkinsOwned() const { return m_extraSkin.size() >= m_allSkin.size(); }
    bool AllRolesMaxed() const { return m_extraRole.size() >= m_allRole.size(); }
    bool CountPity(std::string_view outcome) const;
    void Draw(EggType eggType, EggReward& result);
    void PickItems(const Egg& egg, std::string_view category, int count, EggReward& result);

    std::map<EggType, Egg> m_eggs;
    std::vector<int> m_allSkin;
    std::vector<int> m_allRole;
    std::set<int> m_extraSkin;  ///< Skins found owned.
    std::set<int> m_extraRole;  ///< Roles found at their highest level.
};

}  // namespace proDrav
