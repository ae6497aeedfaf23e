/*
 * Sets up the screen and connects its parts. Init finds the three groups before it fills the role
 * and bomb lists, because the list builders search inside them. The tools list waits until its tab
 * is opened. Other windows reach the screen through the actions registered here, and
 * EggBackUpdateBomb brings it up to date after a draw.
 */
#include "ui/roles/panel_character.h"

#include "engine/ui/button.h"
#include "framework/main_manager.h"
#include "ui/lobby/panel_main.h"
#include "ui/roles/node_bomb_item.h"
#include "ui/roles/node_character_item.h"
#include "ui/roles/panel_role_up.h"
#include "ui/store/panel_egg.h"

namespace proDrav {
namespace {

void OpenGacha(EggType type) { UI().ShowPanel<PanelEgg>(panelLevel::Window)->SetDefChose(ToId(type)); }

}  // namespace

void PanelCharacter::Init() {
    m_characterGroup = GetComponent("Panel/CharacterGroup");
    m_bombGroup = GetComponent("Panel/BombGroup");
    m_propsGroup = GetComponent("Panel/PropsGroup");
    InitRoleList();
    InitBombList();
    RegisterActions();
    Main().CheckGuidance(NewGuidance::GuidancePanelCharacter);
}

void PanelCharacter::AddEvent() {
    AddBtnClick("Panel/BtnBack", &OnBack, VoiceType::UIClose);
    AddBtnClick("Panel/CharacterGroup/BtnEgg", [] { OpenGacha(EggType::Egg); });
    AddBtnClick("Panel/BombGroup/BtnBombToEgg", [] { OpenGacha(EggType::Skin); });
    AddBtnClick("Panel/CharacterGroup/BtnUnlock", Bind(&PanelCharacter::OnRoleUnLock));
    AddBtnClick("Panel/CharacterGroup/BtnUpgread",
                Bind([this] { ShowUI<PanelRoleUp>(panelLevel::Window)->SetData(m_curRoleId); }));
    m_stand.TurnByDragging(m_characterGroup->Find("Character/Drag"));

    Selector& tabs = GetSelector();
    // The order matters: the keys 0, 1 and 2 that reach OnTabClick are cast to Tab, so the buttons
    // must follow the enum.
    for (const std::string_view button : {"BtnProperty", "BtnBomb", "BtnProps"}) {
        tabs.AddItem(GetComponent("Panel/Left")->Find(button), Bind(&PanelCharacter::OnTabClick));
    }
    tabs.ToInitSet();
}

// Callers find these actions by string, so a renamed one must be changed at its callers too, and
// the compiler will not point them out.
void PanelCharacter::RegisterActions() {
    RegisterAction("__GetProperty", [this](int roleId) {
        GetProperty(roleId);
        return 0;
    });
    RegisterAction("__RoleUp", &RoleUp);
    RegisterAction("__UpdateRoleClickUI", [this](int roleId) {
        // Throws std::out_of_range for an id without a card, so callers must pass a listed role.
        m_dicNodeCharacterItem.at(roleId)->UpdateRole();
        return 1;
    });
    RegisterAction("__EggBackUpdateBomb", [this](int) { return EggBackUpdateBomb(); });
    RegisterAction("__VClickRoleItem", [this](int roleId) {
        m_roleSelector->ToInitSet(roleId);
        return 0;
    });
}

void PanelCharacter::OnTabClick(int key) {
    const auto tab = static_cast<Tab>(key);
    m_characterGroup->SetActive(tab == Tab::Roles);
    m_bombGroup->SetActive(tab == Tab::Bombs);
    m_propsGroup->SetActive(tab == Tab::Props);
    // The counter rises only on the roles tab, since the && stops short on the others. The first
    // opening finds 0 and stays silent; the second finds 1 and clicks.
    if (tab == Tab::Roles && m_defMenuNoVoiceIndex++ > 0) PlayVoice(VoiceType::Click);
    // The selector doubles as the mark that the list is built. Without this test each visit would
    // add the cards again.
    if (tab == Tab::Props && !m_propsSelector) InitPropsList();
}

void PanelCharacter::OnBack() {
    CloseSelf<PanelCharacter>();
    ShowUI<PanelMain>(panelLevel::Normal);
}

bool PanelCharacter::EggBackUpdateBomb() {
    if (m_bombItemList.empty()) return false;
    for (const auto& card : m_bombItemList) card->UpdateBomb();
    // Has to follow the card updates, because OnBombClick reads the ownership from the card. If
    // the selected skin has just been won, this also chooses it for the match.
    OnBombClick(m_bombSelector->DefKey());

    // A draw also brings fragments and tools.
    for (const auto& [roleId, card] : m_dicNodeCharacterItem) card->UpdateRole();
    GetProperty(m_curRoleId);
    // A tools tab that was never opened has nothing to refresh; it reads its counts once it is
    // built.
    if (m_propsSelector) OnPropsClick(m_propsSelector->DefKey());
    return true;
}

}  // namespace proDrav
