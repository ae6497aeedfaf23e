/*
 * Builds the role list, shows the selected role and raises levels. A click runs through
 * OnRoleClick, which turns the stand to the role and may save the choice, to GetProperty, which
 * redraws the details and also serves as their refresh. Unlocking and upgrading are the same step
 * in RoleUp, which changes saved progress but redraws neither the card nor the details.
 */
#include "data/bin_data_reader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"
#include "ui/framework/pip_row.h"
#include "ui/popups/panel_toast.h"
#include "ui/roles/node_character_item.h"
#include "ui/roles/panel_character.h"
#include "ui/roles/panel_new_role.h"
#include "ui/roles/role_display.h"

namespace proDrav {
namespace {

constexpr float kModelScale = 450;
constexpr int kMaxLevel = PlayDataManager::MaxLevel;

}  // namespace

void PanelCharacter::InitRoleList() {
    m_property = &GetBUI(m_characterGroup->Find("Property"));
    m_stand.Init(m_characterGroup->Find("Character"), kModelScale);
    m_roleSelector = &GetSelector();

    const ObjectRef source = m_characterGroup->Find("NodeCharacterItem");
    const ObjectRef list = m_characterGroup->Find<engine::ScrollView>("ScrollView")->Content();
    for (const PatternPropsDefine& item : Tables().GetPatternPropsList()) {
        // A role is listed by its fragment item, whose id serves as role id, map key and selector
        // key. OnRoleClick therefore receives an id, where OnBombClick receives a position.
        if (!IsRoleFragment(item.ID)) continue;
        const auto card = BindPrefab::Creator<NodeCharacterItem>(source, list);
        card->SetRoleId(item.ID);
        m_dicNodeCharacterItem[item.ID] = card;
        m_roleSelector->AddItem(card->RTransform(), Bind(&PanelCharacter::OnRoleClick), item.ID);
    }
    m_roleSelector->ToInitSet(RoleIdOf(Progress().GetCharacterIndex()));
}

void PanelCharacter::OnRoleClick(int roleId) {
    m_curRoleId = roleId;
    if (m_defNoVoiceIndex++ > 0) PlayVoice(VoiceType::Click);

    const int index = RoleIndexOf(roleId);
    // Show stands first so that a locked role's model appears too. With the level tested first,
    // the && would skip it. The choice is saved only when Show returns true and the role is
    // unlocked.
    if (m_stand.Show(index) && Progress().GetRoleAttribute(roleId).CurLevel != 0) Progress().SetCharacterIndex(index);
    GetProperty(roleId);
}

void PanelCharacter::GetProperty(int roleId) {
    const int level = Progress().GetRoleAttribute(roleId).CurLevel;
    const CharacterProperty& role = CurrentRoleData(roleId);
    const ObjectRef block = m_characterGroup->Find("Property");

    block->Find<Text>("TextNameNum")->SetText(role.Name);
    m_property->Txt("TxtRoleDes")->SetText(role.Description);
    m_characterGroup->Find("BtnUnlock")->SetActive(level == 0);
    // Level 0 offers the unlock button, the levels between it and the highest offer the upgrade,
    // and the highest offers neither.
    m_characterGroup->Find("BtnUpgread")->SetActive(level != 0 && level < kMaxLevel);
    m_property->Node("NodeMaxLevel")->SetActive(level == kMaxLevel);
    // The same Gold that RoleUp charges. The highest level has no next step to price, so it shows
    // dashes.
    m_property->Txt("TxtUpMoney")->SetText(level < kMaxLevel ? std::to_string(role.Gold) : "--");
    ShowRoleFragments(*m_property, roleId);

    const ObjectRef pip = m_property->Node("NodeItemAttr");
    FillPipRow(block->Find("LayLevel"), m_property->Node("NodeItemLevel"), level, kMaxLevel);
    FillPipRow(block->Find("LayBombNum"), pip, role.OriginBomb, role.MaxBomb);
    FillPipRow(block->Find("LayBombRange"), pip, role.OriginForce, role.MaxForce);
    FillPipRow(block->Find("LayMoveSpeed"), pip, role.OriginSpeed, role.MaxSpeed);
}

void PanelCharacter::OnRoleUnLock() {
    if (RoleUp(m_curRoleId)) ShowUI<PanelNewRole>(panelLevel::Tips)->SetRoleId(m_curRoleId);
}

bool PanelCharacter::RoleUp(int roleId) {
    // A copy: nothing below counts until UpdateRoleAttribute writes it back, and the early returns
    // leave the saved record untouched.
    RoleAttribute record = Progress().GetRoleAttribute(roleId);
    const CharacterProperty& price = CurrentRoleData(roleId);
    // Fragments are checked before the gold, because a successful TryPay has already taken it. In
    // the other order, a player short of fragments would lose gold for nothing.
    if (record.CurDebris < price.Debris) {
        PanelToast::Show("碎片不足");
        return false;
    }
    if (!TryPay(MoneyType::Gold, price.Gold)) {
        PanelToast::Show("金币不足");
        return false;
    }

    // For example, a locked role with 12 fragments and a price of 10 comes out at level 1 with 2
    // left.
    record.CurDebris -= price.Debris;
    record.CurLevel = std::min(record.CurLevel + 1, kMaxLevel);
    if (record.CurLevel == kMaxLevel) Progress().SetMaxLevelRoleID(roleId);
    Progress().UpdateRoleAttribute(roleId, record);
    return true;
}

}  // namespace proDrav
