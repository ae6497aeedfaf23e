#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/save_records.h"
#include "data/tables/records.h"
#include "framework/weighted_pick.h"
#include "systems/base_system.h"

namespace engine {
class Texture;
}

namespace proDrav {

/// Also the ID of the table row that holds the refresh's discounts.
enum class RefreshType { Auto = 1, HandDrive = 2 };
/// Also the first table ID of the shop's rows.
enum class ShopType { Normal = 10000, Infinite = 20000 };
/// An entry of kind Box is shown as item 1 instead of as its first good.
enum class SpecialType { None, Box };

struct InfiniteShop {
    std::vector<BaseShop> BaseShops;  ///< Granted together.
    proDrav::SpecialType SpecialType = proDrav::SpecialType::None;
    GameEnum::MoneyType MoneyType = GameEnum::MoneyType::Free;
};

/// The two shops: eight goods rolled by weight, two of them discounted, and an endless sequence that is taken one
/// entry at a time. The shop screen takes payments, grants the goods and runs the timer. DataManager owns it.
class ShopSystem final : public BaseSystem {
public:
    static constexpr std::string_view kName = "ShopSystem";
    /// Seconds between automatic refreshes.
    static constexpr int RefreshTime = 1800;
    static constexpr int HandRefreshDiamond = 5;
    static constexpr int MaxShopCount = 8;
    static constexpr int MaxCheapCount = 2;
    static constexpr int MaxShopId = 10000;

    explicit ShopSystem(const std::vector<PatternShopDefine>& rows);

    /// The eight saved slots; rolled and saved first when `isRefresh` is set or there are none.
    const std::vector<NormalShop>& GetNormalShopList(RefreshType refreshType, bool isRefresh);
    void UpdateSaveNormalShops(const std::vector<NormalShop>& list);
    /// What a slot costs after its discount.
    static int GetPrice(const NormalShop& slot);

    /// The entry on sale and the seven after it.
    std::vector<InfiniteShop> GetInfiniteShopList() const;
    const InfiniteShop& GetCurCanBuyInfiniteShop() const { return InfiniteAhead(0); }
    /// 1 or less advances by one entry; a larger index becomes the position.
    void ChangeCurCanBuyInfiniteIndex(int index);

    /// Unix seconds.
    std::int64_t GetCurTimeSce() const;
    /// The texture "Panel/UI/" + path, or null.
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view path) const;

private:
    void AddNormalGood(const PatternShopDefine& row);
    void AddInfiniteEntry(const PatternShopDefine& row);
    void AddDiscounts(const PatternShopDefine& row);
    std::vector<NormalShop> Roll(RefreshType refreshType);
    int RollDiscount(RefreshType refreshType);
    const InfiniteShop& InfiniteAhead(int steps) const;

    std::map<RefreshType, WeightedPick<int>> m_dicCheapWeight;
    WeightedPick<NormalShop> m_dicNormal;
    std::vector<InfiniteShop> m_dicInfinite;
};

}  // namespace proDrav
