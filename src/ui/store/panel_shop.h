#pragma once

#include <vector>

#include "framework/str_delay.h"
#include "systems/shop_system.h"
#include "ui/framework/base_panel_extend.h"

namespace proDrav {

class ShopInfiniteItem;
class ShopNormalItem;

/// The shop window: the normal shop's offers with their refresh timer, and the infinite shop's queue. It takes the
/// payments and grants the goods; what is on sale is `ShopSystem`'s.
class PanelShop final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelShop";

private:
    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    void ShowTab(ShopType shop);
    template <class Card>
    Ref<Card> AddCard(std::string_view source, std::string_view parent, Selector& selector);
    void ShowDetails();
    void ShowGood(int itemId, MoneyType moneyType, bool isCanBuy);
    void OnBuy();

    // ---- The normal shop

    void FillNormalCards(const std::vector<NormalShop>& offers);
    ShopNormalItem& SelectedOffer() const;
    void CountDown();
    void OnHandRefresh();
    void Refresh(RefreshType refreshType);
    void BuyNormal();

    // ---- The infinite shop

    void FillInfiniteCards();
    static void TakeInfinite();

    BindUI* m_ui = nullptr;
    ShopType m_curShopType = ShopType::Normal;
    Selector* m_selectorNormal = nullptr;
    Selector* m_selectorInfinite = nullptr;
    std::vector<Ref<ShopNormalItem>> m_shopNormalItems;
    std::vector<Ref<ShopInfiniteItem>> m_shopInfiniteItems;
    strDelay m_strDelay;
};

}  // namespace proDrav
