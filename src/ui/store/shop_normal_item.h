#pragma once

#include <optional>

#include "data/save_records.h"
#include "ui/framework/bind_prefab.h"
#include "ui/framework/bind_ui.h"

namespace proDrav {

/// The card of one offer in the normal shop. Its scene object owns it.
class ShopNormalItem final : public BindPrefab {
public:
    void SetData(const NormalShop& offer);
    void BuyStatus(bool isCanBuy);
    const NormalShop& ShopData() const { return m_shopData; }

private:
    void Init() override { m_main = BindUI::Creator(RTransform()); }

    std::optional<BindUI> m_main;
    NormalShop m_shopData;
};

}  // namespace proDrav
