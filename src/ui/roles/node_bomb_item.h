#pragma once

#include <optional>

#include "data/tables/records.h"
#include "ui/framework/bind_prefab.h"
#include "ui/framework/bind_ui.h"

namespace proDrav {

/// A card of the bomb list: a skin on the colour of its rarity, under a padlock until it is owned.
class NodeBombItem final : public BindPrefab {
public:
    void SetBomb(const PatternPropsDefine& skin);
    void UpdateBomb();

    int SkinId() const { return m_pId; }
    bool IsHas() const { return m_isHas; }

private:
    void Init() override { m_ui = BindUI::Creator(RTransform()); }

    int m_pId = 0;
    bool m_isHas = false;
    std::optional<BindUI> m_ui;
};

}  // namespace proDrav
