/*
 * Draws one entry of the infinite shop on its card, with a background for video or free and the
 * good that stands for it. The entry is stored before the rest is drawn, because ShownGood reads
 * the stored copy.
 */
#include "ui/store/shop_infinite_item.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"

namespace proDrav {

void ShopInfiniteItem::Init() {
    m_nodeVideoBg = GetComponent("NodeFront/NodeVideoBg");
    m_nodeFreeBg = GetComponent("NodeFront/NodeFreeBg");
    m_nodeUnLock = GetComponent("NodeFront/NodeUnLock");
    m_rawIcon = GetComponent<RawImage>("NodeFront/RawIcon");
    m_txtCount = GetComponent<Text>("NodeFront/TxtCount");
}

void ShopInfiniteItem::SetData(const InfiniteShop& entry) {
    m_shopData = entry;
    const bool isVideo = entry.MoneyType == MoneyType::Video;
    m_nodeVideoBg->SetActive(isVideo);
    m_nodeFreeBg->SetActive(!isVideo);

    const BaseShop good = ShownGood();
    m_rawIcon->SetTexture(LoadItemIcon(good.Id));
    m_txtCount->SetNumber(good.Count);
}

BaseShop ShopInfiniteItem::ShownGood() const {
    // A box counts as 1 however many goods it holds. Another entry needs at least one good, or
    // `at` throws.
    if (m_shopData.SpecialType == SpecialType::Box) return {ToId(RolePropsType::Box), 1};
    return m_shopData.BaseShops.at(0);
}

}  // namespace proDrav
