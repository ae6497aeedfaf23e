/*
 * Fills the bomb and tools tabs from the same props table, each taking its own kind of id. A card
 * and its selector item are added together, so the position that a click brings is also the card's
 * place in the vector. The handlers go from position to card, from card to id and from id to table
 * row, and show that row beside the list.
 */
#include "data/bin_data_reader.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"
#include "ui/roles/node_bomb_item.h"
#include "ui/roles/node_props_item.h"
#include "ui/roles/panel_character.h"

namespace proDrav {

void PanelCharacter::InitBombList() {
    m_bombSelector = &GetSelector();
    const ObjectRef source = m_bombGroup->Find("NodeBombItem");
    const ObjectRef list = m_bombGroup->Find<engine::ScrollView>("ScrollView")->Content();
    for (const PatternPropsDefine& item : Tables().GetPatternPropsList()) {
        if (!IsBomSkin(item.ID)) continue;
        const auto card = BindPrefab::Creator<NodeBombItem>(source, list);
        card->SetBomb(item);
        // The place in this vector is also what SetBombIndex saves, so the order of skins in the
        // table matters to saved progress. With 2 saved, a new skin put ahead of the others would
        // make it select the one that used to be at 1.
        m_bombItemList.push_back(card);
        m_bombSelector->AddItem(card->RTransform(), Bind(&PanelCharacter::OnBombClick));
    }
    // Comes after the loop, so that the card at the saved position exists when it is selected.
    m_bombSelector->ToInitSet(Progress().GetBombIndex());
}

void PanelCharacter::OnBombClick(int position) {
    const NodeBombItem& card = *m_bombItemList.at(position);
    // A skin not owned is still previewed below, but the saved choice stays as it was.
    if (card.IsHas()) Progress().SetBombIndex(position);
    m_bombGroup->Find("BtnBombToEgg")->SetActive(!card.IsHas());
    m_bombGroup->Find("NodeInUse")->SetActive(card.IsHas());

    // The card took its id from this same table, so the row is expected to exist and the pointer
    // is not tested.
    const PatternPropsDefine& skin = *Tables().GetPatternProps(card.SkinId());
    m_bombGroup->Find<RawImage>("BombShow")->SetTexture(LoadItemIcon(skin.ID));
    m_bombGroup->Find<Text>("TxtName")->SetText(skin.Name);
    m_bombGroup->Find<Text>("TxtDescription")->SetText(skin.Description);
}

void PanelCharacter::InitPropsList() {
    m_propsSelector = &GetSelector();
    const ObjectRef source = m_propsGroup->Find("PropsItem");
    const ObjectRef list = m_propsGroup->Find<engine::ScrollView>("ScrollView")->Content();
    for (const PatternPropsDefine& item : Tables().GetPatternPropsList()) {
        // Tools with an ExtendValue1 of 0 or less get no card, so a position in this list is not a
        // position in the table.
        if (!IsTool(item.ID) || item.ExtendValue1 <= 0) continue;
        const auto card = BindPrefab::Creator<NodePropsItem>(source, list);
        card->SetItem(item);
        m_propsItemList.push_back(card);
        m_propsSelector->AddItem(card->RTransform(), Bind(&PanelCharacter::OnPropsClick));
    }
    m_propsSelector->ToInitSet();
}

void PanelCharacter::OnPropsClick(int position) {
    const PatternPropsDefine& tool = *Tables().GetPatternProps(m_propsItemList.at(position)->ItemId());
    m_propsGroup->Find<RawImage>("RawIcon")->SetTexture(LoadItemIcon(tool.ID));
    m_propsGroup->Find<Text>("TxtName")->SetText(tool.Name);
    m_propsGroup->Find<Text>("TxtValue1")->SetNumber(tool.ExtendValue1);
    // Read afresh on each call, which lets EggBackUpdateBomb renew the count by repeating the
    // click.
    m_propsGroup->Find<Text>("TxtValue2")->SetNumber(OwnedCount(tool.ID));
    m_propsGroup->Find<Text>("TxtValue3")->SetText(tool.Description);
}

}  // namespace proDrav
