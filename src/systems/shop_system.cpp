/*
 * Sorts the shop table into weighted goods, weighted discounts and an ordered sequence, then
 * builds both shops from them. The normal shop's slots are rolled, saved and afterwards served
 * from the save until a refresh is asked for. The infinite shop saves only a position, from which
 * its entries are read in table order, wrapping at the end.
 */
#include "systems/shop_system.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/json_save_opera.h"
#include "data/packed_text.h"
#include "data/saturating.h"
#include "engine/core/wall_clock.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr std::string_view kSaveKey = "normalShop";
/// Keeps what a damaged save multiplies up to within 64 bits.
constexpr float kFarBeyondAnyPrice = 1e15f;

// The range is half open: Normal covers IDs 10000 to 19999 and Infinite 20000 to 29999, so no row
// belongs to both.
bool BelongsTo(ShopType shop, int rowId) { return rowId >= ToId(shop) && rowId < ToId(shop) + ShopSystem::MaxShopId; }

BaseShop ParseGood(std::string_view text) {
    const auto [id, count] = PackedInts<2>(text, '&');
    return {id, count};
}

ShopSave& Saved() { return JsonSaveOpera::Instance().GetJsonSaveData<ShopSave>(kSaveKey); }

}  // namespace

ShopSystem::ShopSystem(const std::vector<PatternShopDefine>& rows) {
    for (const auto& row : rows) {
        if (BelongsTo(ShopType::Normal, row.ID)) AddNormalGood(row);
        if (BelongsTo(ShopType::Infinite, row.ID)) AddInfiniteEntry(row);
        if (row.ID == ToId(RefreshType::Auto) || row.ID == ToId(RefreshType::HandDrive)) AddDiscounts(row);
    }
}

void ShopSystem::AddNormalGood(const PatternShopDefine& row) {
    const auto [currency, price] = PackedInts<2>(row.Money, '&');
    const int weight = PackedInt(row.Weight);
    m_dicNormal.Add({.BaseShop = ParseGood(row.Content),
                     .MoneyType = static_cast<MoneyType>(currency),
                     .Weight = m_dicNormal.Total() + weight,
                     .MoneyNum = price},
                    weight);
}

void ShopSystem::AddInfiniteEntry(const PatternShopDefine& row) {
    auto& entry = m_dicInfinite.emplace_back();
    for (const auto& good : SplitPacked(row.Content, '|')) entry.BaseShops.push_back(ParseGood(good));
    entry.SpecialType = static_cast<SpecialType>(row.Special);
    entry.MoneyType = static_cast<MoneyType>(PackedInt(row.Money));
}

void ShopSystem::AddDiscounts(const PatternShopDefine& row) {
    auto& discounts = m_dicCheapWeight[static_cast<RefreshType>(row.ID)];
    std::size_t position = 0;
    for (const auto& tenths : SplitPacked(row.Content, '|')) {
        // Discounts and weights are paired by position: the third value of Content takes the third
        // part of Weight.
        discounts.Add(PackedInt(tenths), PackedInt(PackedPart(row.Weight, '|', position++)));
    }
}

const std::vector<NormalShop>& ShopSystem::GetNormalShopList(RefreshType refreshType, bool isRefresh) {
    const auto& slots = Saved().NormalShops;
    // Any size other than eight counts as no valid shop and causes a roll. The reference taken
    // above shows the new slots only because Saved() gives the same object each time.
    if (isRefresh || std::ssize(slots) != MaxShopCount) UpdateSaveNormalShops(Roll(refreshType));
    return slots;
}

void ShopSystem::UpdateSaveNormalShops(const std::vector<NormalShop>& list) {
    Saved().NormalShops = list;
    JsonSaveOpera::Instance().UpdateSaveJsonData<ShopSave>(kSaveKey);
}

std::vector<NormalShop> ShopSystem::Roll(RefreshType refreshType) {
    std::vector<NormalShop> slots;
    for (int index = 0; index < MaxShopCount; ++index) {
        const NormalShop* good = m_dicNormal.Pick(PickRule::ThroughTotal);
        // With no good to pick the list stays short, so the next GetNormalShopList rolls again.
        if (!good) break;
        auto& slot = slots.emplace_back(*good);
        // The slot's position from 0 to 7, not the ID of the table row.
        slot.ShopId = index;
        slot.IsCanBuy = true;
        // The discounted goods are the first MaxCheapCount slots.
        slot.Cheap = index < MaxCheapCount ? RollDiscount(refreshType) : 0;
    }
    return slots;
}

int ShopSystem::RollDiscount(RefreshType refreshType) {
    // Indexing creates an empty picker for a refresh without a discount row. A null pick leaves
    // the good at full price.
    const int* tenths = m_dicCheapWeight[refreshType].Pick(PickRule::ThroughTotal);
    return tenths ? *tenths : 0;
}

int ShopSystem::GetPrice(const NormalShop& slot) {
    // Zero marks a slot without a discount, not a free one.
    if (slot.Cheap <= 0) return slot.MoneyNum;
    // Single precision and this order of operations decide the last coin of some prices.
    const float share = static_cast<float>(10 - slot.Cheap) / -10.0f + 1.0f;
    const float hundredths = share * static_cast<float>(slot.MoneyNum) * 100.0f;
    // Cheap is the number of tenths still paid, and fractions of a coin are dropped: 5 tenths of
    // 25 make 1250 hundredths, hence 12.
    return Saturate(static_cast<std::int64_t>(std::clamp(hundredths, -kFarBeyondAnyPrice, kFarBeyondAnyPrice)) / 100);
}

const InfiniteShop& ShopSystem::InfiniteAhead(int steps) const {
    const auto position = static_cast<std::size_t>(std::max(Progress().GetInfiniteShopBuyIndex(), 0));
    // Wraps around the sequence: with five entries, position 4 and three steps lead to entry 2.
    // For an empty sequence the divisor of 1 avoids a division by zero, and at() then throws.
    return m_dicInfinite.at((position + static_cast<std::size_t>(steps)) %
                            std::max<std::size_t>(m_dicInfinite.size(), 1));
}

std::vector<InfiniteShop> ShopSystem::GetInfiniteShopList() const {
    std::vector<InfiniteShop> entries;
    entries.reserve(MaxShopCount);
    // Entries repeat when the sequence is shorter than the list.
    for (int steps = 0; steps < MaxShopCount; ++steps) entries.push_back(InfiniteAhead(steps));
    return entries;
}

void ShopSystem::ChangeCurCanBuyInfiniteIndex(int index) { Progress().SetInfiniteShopBuyIndex(index); }

std::int64_t ShopSystem::GetCurTimeSce() const { return engine::WallClock::UnixSeconds(); }

std::shared_ptr<engine::Texture> ShopSystem::LoadTexture(std::string_view path) const {
    return Tools().ResourcesLoadTexture(std::string("Panel/UI/").append(path));
}

}  // namespace proDrav
