/*
 * Draws rewards from the packed texts of the egg table. Every weighted draw first rebuilds its
 * lists from the player's progress, then picks an outcome, then picks items for each category that
 * the outcome names. The result only collects in an EggReward, and nothing is granted until the
 * caller passes it to SaveReward. The pity and scripted-draw counts, however, are reported to the
 * progress at the draw itself.
 */
#include "systems/egg_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "data/saturating.h"
#include "engine/core/text.h"
#include "engine/core/wall_clock.h"
#include "systems/rewards.h"

namespace proDrav {
namespace {

constexpr std::string_view kRoles = "1000";
constexpr std::string_view kTools = "2000";
constexpr std::string_view kSkins = "3000";

struct Price {
    EggType egg;
    LuckType luck;
    int amount;
};

constexpr auto kPrices = std::to_array<Price>({
    {EggType::Egg, LuckType::One, 100},
    {EggType::Egg, LuckType::More, 900},
    {EggType::Skin, LuckType::One, 50},
    {EggType::Skin, LuckType::More, 500},
});

// A plain substring search, so the ids, counts and weights in a text must not contain a category's
// number by accident: "13000" mentions "3000".
bool Mentions(std::string_view text, std::string_view category) {
    return text.find(category) != std::string_view::npos;
}

}  // namespace

EggSystem::EggSystem(const std::vector<PatternEggDefine>& eggs, const std::vector<PatternPropsDefine>& catalogue) {
    // Both lists must be complete before Rebuild, which compares their sizes with the sets of
    // retired items. An empty list counts as used up, since 0 >= 0.
    for (const auto& item : catalogue) {
        if (IsRoleFragment(item.ID)) m_allRole.push_back(item.ID);
        if (IsBomSkin(item.ID)) m_allSkin.push_back(item.ID);
    }
    // Each row is a copy, so stripping the brackets leaves the caller's table as it was.
    for (auto row : eggs) {
        for (auto* text : {&row.Content, &row.Weight, &row.Special}) *text = WithoutBrackets(*text);
        m_eggs.emplace(static_cast<EggType>(row.ID), Egg{row, {}, {}});
    }
    Rebuild();
}

/// The outcomes come first, so they learn that a category has run out one draw after its item list does.
void EggSystem::Rebuild() {
    for (auto& [type, egg] : m_eggs) BuildOutcomes(egg);
    for (auto& [type, egg] : m_eggs) BuildItems(egg);
}

void EggSystem::BuildOutcomes(Egg& egg) const {
    egg.outcomes = {};
    for (const auto& entry : SplitPacked(egg.row.Content, '|')) {
        // The entry "3000&1,2000&2_30" is the outcome "3000&1,2000&2" with weight 30. If either
        // skins or roles in it have run out, the whole entry goes, its other pairs included.
        if ((Mentions(entry, kSkins) && AllSkinsOwned()) || (Mentions(entry, kRoles) && AllRolesMaxed())) continue;
        egg.outcomes.Add(std::string(PackedPart(entry, '_', 0)), PackedInt(PackedPart(entry, '_', 1)));
    }
}

void EggSystem::BuildItems(Egg& egg) {
    egg.items.clear();
    // A category's first list counts, also when the player has no use for any of its items.
    std::set<std::string, std::less<>> read;
    for (const auto& list : SplitPacked(egg.row.Weight, '|')) {
        const auto category = PackedPart(list, '_', 0);
        if (!read.emplace(category).second) continue;
        // In "2000_11&5,12&3" category 2000 offers item 11 with weight 5 and item 12 with weight
        // 3.
        for (const auto& pair : SplitPacked(PackedPart(list, '_', 1), ',')) {
            const auto [id, weight] = PackedInts<2>(pair, '&');
            // The category's list is made only when an item is kept, so a category without usable
            // items is absent from the map rather than empty.
            if (!Retire(category, id)) egg.items[std::string(category)].Add(id, weight);
        }
    }
}

/// Notes an item that the player has no more use for, and tells whether it is one.
bool EggSystem::Retire(std::string_view category, int itemId) {
    const bool maxed = category == kRoles && std::ranges::count(Progress().GetMaxLevelRoleID(), itemId) > 0;
    const bool owned = category == kSkins && Progress().IsRoleHasSkin(itemId);
    // The sets matter because their sizes decide when a category has run out; the same item, met
    // again at every rebuild, counts once.
    if (maxed) m_extraRole.insert(itemId);
    if (owned) m_extraSkin.insert(itemId);
    return maxed || owned;
}

EggReward EggSystem::GetReward(EggType eggType) { return MoreReward(eggType, 1); }

EggReward EggSystem::MoreReward(EggType eggType, int count) {
    EggReward result;
    // The pity count moves on between these draws, so ten skin-egg draws in one batch count like
    // ten single ones. A count of 0 or less gives an empty result.
    for (int draw = 0; draw < count; ++draw) Draw(eggType, result);
    return result;
}

void EggSystem::Draw(EggType eggType, EggReward& result) {
    Rebuild();
    const auto found = m_eggs.find(eggType);
    if (found == m_eggs.end()) return;
    const Egg& egg = found->second;
    const std::string* outcome = egg.outcomes.Pick(PickRule::BelowTotal);
    // Nothing is drawn when no outcome can be picked or the picked one is empty, and such a draw
    // leaves the pity count alone.
    if (!outcome || outcome->empty()) return;

    // A forced skin takes the place of one pick of the outcome's first pair.
    int forcedSkins = eggType == EggType::Skin && !AllSkinsOwned() && CountPity(*outcome) && egg.items.contains(kSkins);
    // CountPity is reached only for a skin egg while skins are still to be had, thanks to the
    // order of the conditions above.
    PickItems(egg, kSkins, forcedSkins, result);
    for (const auto& pair : SplitPacked(*outcome, ',')) {
        // Only the first pair pays for the forced skin: "2000&3,1000&1" then gives one skin, two
        // picks of 2000 and one of 1000.
        const int picks = PackedInt(PackedPart(pair, '&', 1)) - std::exchange(forcedSkins, 0);
        PickItems(egg, PackedPart(pair, '&', 0), picks, result);
    }
}

/// Counts one skin-egg draw, and tells whether it owes the player a skin.
bool EggSystem::CountPity(std::string_view outcome) const {
    const bool hasSkin = Mentions(outcome, kSkins);
    // With a maximum of 10, a stored count of 9 makes a draw without a skin owe one.
    const bool owed = !hasSkin && Progress().GetSkinLuckyCount() >= MaxLuckySkinCount - 1;
    Progress().AddSkinLuckyCount(hasSkin || owed ? 0 : 1);
    return owed;
}

void EggSystem::PickItems(const Egg& egg, std::string_view category, int count, EggReward& result) {
    const auto list = egg.items.find(category);
    if (list == egg.items.end()) return;
    for (int pick = 0; pick < count; ++pick) {
        // Counting up merges repeats: drawing the same item twice leaves one entry with 2.
        if (const int* id = list->second.Pick(PickRule::ThroughTotal)) ++result[list->first][*id];
    }
}

EggReward EggSystem::GetSpecialReward(EggType eggType) {
    const auto egg = m_eggs.find(eggType);
    const int used = Progress().GetSpecialCount(ToId(eggType));
    // The negative count is turned away before the cast below, which would make a huge index of
    // it.
    if (egg == m_eggs.end() || used < 0) return {};
    // The count of draws used is the index of the next one: after one draw, "2000&11&5|3000&31&1"
    // gives "3000&31&1", which is one unit of item 31.
    const auto entry = PackedPart(egg->second.row.Special, '|', static_cast<std::size_t>(used));
    if (entry.empty()) return {};

    EggReward result;
    for (const auto& triple : SplitPacked(entry, ',')) {
        const auto [category, id, count] = PackedInts<3>(triple, '&');
        result[std::to_string(category)][id] = count;
    }
    // Reached only when an entry was found, so asking again after the last one does not move the
    // count.
    Progress().AddSpecialCount(ToId(eggType), 1);
    return result;
}

void EggSystem::SaveReward(const EggReward& result) {
    for (const auto& [category, items] : result) {
        // Categories that come before an unknown one have already been granted by then.
        if (category != kRoles && category != kTools && category != kSkins) return;
        for (const auto& [id, drawn] : items) GrantReward(id, GrantedCount(id, drawn));
    }
}

int EggSystem::GrantedCount(int itemId, int drawn) {
    if (!IsTool(itemId) || itemId == ToId(RolePropsType::Diamond)) return drawn;
    // Three draws of gold come to 600 and two of another tool to 6, while diamonds and items that
    // are no tools stay as drawn. The product is formed in 64 bits, so that it cannot overflow
    // before Saturate narrows it.
    return Saturate(std::int64_t{drawn} * (itemId == ToId(RolePropsType::Gold) ? RewardGold : RewardToolCount));
}

int EggSystem::GetMoney(EggType eggType, LuckType luckType) {
    for (const auto& price : kPrices) {
        if (price.egg == eggType && price.luck == luckType) return price.amount;
    }
    return 0;
}

std::int64_t EggSystem::GetCurTime() const { return engine::WallClock::UnixSeconds(); }

// The time is stored as text; one that does not parse also reads as 0.
std::int64_t EggSystem::GetFreeTime() const { return engine::ParseInt64(Progress().GetFreeEggTime()).value_or(0); }

void EggSystem::SetFreeTime() { Progress().SetFreeEggTime(std::to_string(GetCurTime())); }

std::string EggSystem::GetDownTime(std::int64_t seconds) {
    // Hours are not wrapped at a day: 90000 seconds give "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace proDrav
