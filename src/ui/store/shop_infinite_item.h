#pragma once

#include "systems/shop_system.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {

/// The card of one entry in the infinite shop. Its scene object owns it.
class ShopInfiniteItem final : public BindPrefab {
public:
    void SetData(const InfiniteShop& entry);
    void SetLockStatus(bool isLock) const { m_nodeUnLock->SetActive(isLock); }

    const InfiniteShop& ShopData() const { return m_shopData; }
    /// What stands for the entry: one box, or its first good.
    BaseShop ShownGood() const;

private:
    void Init() override;

    InfiniteShop m_shopData;
    ObjectRef m_nodeVideoBg;
    ObjectRef m_nodeFreeBg;
    /// The lock, which also keeps presses from the card.
    ObjectRef m_nodeUnLock;
    Ref<RawImage> m_rawIcon;
    Ref<Text> m_txtCount;
};

}  // namespace proDrav
