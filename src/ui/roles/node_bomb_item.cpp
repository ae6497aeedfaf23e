/*
 * SetBomb fills the card from a skin's table row and ends in UpdateBomb, which can later be called
 * alone to read the ownership again.
 */
#include "ui/roles/node_bomb_item.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"

namespace proDrav {
namespace {

constexpr int kRarities = 3;

}  // namespace

void NodeBombItem::SetBomb(const PatternPropsDefine& skin) {
    m_pId = skin.ID;
    // ExtendValue1 is the rarity: 2 shows "ImgBg2" alone, and a value outside 1 to 3 shows none.
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        m_ui->Img(fmt::format("ImgBg{}", rarity))->Object().SetActive(rarity == skin.ExtendValue1);
    }
    m_ui->Raw("RawIcon")->SetTexture(LoadItemIcon(skin.ID));
    m_ui->Txt("TxtName")->SetText(skin.Name);
    UpdateBomb();
}

void NodeBombItem::UpdateBomb() {
    m_isHas = Progress().IsRoleHasSkin(m_pId);
    m_ui->Node("NodeUnlock")->SetActive(!m_isHas);
}

}  // namespace proDrav
