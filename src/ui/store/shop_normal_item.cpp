/*
 * Draws one offer of the normal shop on its card and keeps a copy, whose sold state can change
 * later. The shop panel saves purchases from these copies, so the copy and the picture have to
 * change together.
 */
#include "ui/store/shop_normal_item.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"
#include "systems/shop_system.h"

namespace proDrav {

void ShopNormalItem::SetData(const NormalShop& offer) {
    m_shopData = offer;
    BuyStatus(offer.IsCanBuy);

    const ShopSystem& shop = Data().GetSystem<ShopSystem>();
    BindUI& ui = m_main.value();
    ui.Raw("RawIcon")->SetTexture(LoadItemIcon(offer.BaseShop.Id));
    ui.Txt("TxtCount")->SetNumber(offer.BaseShop.Count);
    ui.Raw("RawMoneyType")->SetTexture(shop.LoadTexture(fmt::format("Common/m_{}", ToId(offer.MoneyType))));
    // This is the price to pay; the undiscounted MoneyNum appears further down, and only with a
    // discount.
    ui.Txt("TxtMoney")->SetText(DataManager::CountStringGold(ShopSystem::GetPrice(offer)));

    const bool isCheap = offer.Cheap > 0;
    ui.Node("NodeCheap")->SetActive(isCheap);
    ui.Txt("TxtOldMoney")->Object().SetActive(isCheap);
    ui.Raw("RawLine")->Object().SetActive(isCheap);
    // The three discount parts are hidden by now, so whatever an earlier offer left in them does
    // not show.
    if (!isCheap) return;
    ui.Txt("TxtOldMoney")->SetText(DataManager::CountStringGold(offer.MoneyNum));
    ui.Raw("RawCheap")->SetTexture(shop.LoadTexture(fmt::format("Shop/c_{}", offer.Cheap)));
}

void ShopNormalItem::BuyStatus(bool isCanBuy) {
    // Without this line the card would look sold while ShopData still offered it.
    m_shopData.IsCanBuy = isCanBuy;
    BindUI& ui = m_main.value();
    ui.Node("NodeBuyEnd")->SetActive(!isCanBuy);
    ui.Img("ImgSelector")->Object().SetActive(isCanBuy);
}

}  // namespace proDrav
