/*
 * Fills the profile window once, in Init, from the saved progress and the section system. The Show
 * methods and AddEvent write or wire through m_ui, so binding it has to stay the first step.
 * AddEvent adds the close button and lets a drag turn the model.
 */
#include "ui/lobby/panel_user_info.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/section_system.h"
#include "systems/settlement_system.h"
#include "ui/roles/role_display.h"

namespace proDrav {
namespace {

constexpr float kModelScale = 450;

}  // namespace

void PanelUserInfo::Init() {
    m_ui = &GetBUI(GetComponent("window"));
    // Progress keeps the role as an index. The stand takes that index, while the name and head go
    // by role id, hence the conversion.
    const int roleIndex = Progress().GetCharacterIndex();
    ShowRole(RoleIdOf(roleIndex));
    ShowLevel();
    ShowSections();
    m_stand.Init(m_ui->Node("NodeCharacter"), kModelScale);
    m_stand.Show(roleIndex);
}

void PanelUserInfo::AddEvent() {
    AddJustCloseUI<PanelUserInfo>(m_ui->Btn("BtnClose"));
    m_stand.TurnByDragging(GetComponent("window/NodeCharacter/Drag"));
}

void PanelUserInfo::ShowRole(int roleId) {
    m_ui->Txt("TxtUserName")->SetText(CurrentRoleData(roleId).Name);
    ShowRoleHead(*m_ui->Raw("RawIcon"), roleId);
}

void PanelUserInfo::ShowLevel() {
    const int exp = Progress().GetCurPlayExp();
    // The cast makes this a floating-point division, so half the needed experience fills 0.5 of
    // the bar.
    m_ui->Img("ImgHorBar")->SetFillAmount(static_cast<float>(exp) / SettlementSystem::MaxLevelUpExp);
    m_ui->Txt("TxtUserLevel")->SetText(fmt::format("{}.", Progress().GetPlayLevel()));
    m_ui->Txt("TxtHorBar")->SetText(fmt::format("{}/{}", exp, SettlementSystem::MaxLevelUpExp));
}

void PanelUserInfo::ShowSections() {
    using enum GamePattern;
    const SectionSystem& sections = GetSystem<SectionSystem>();
    // The text that EnumToStr gives for a mode is part of its views' names, so changing it means
    // renaming them in the window too.
    for (const GamePattern pattern : {Standard, TeamSports, Classical, Personal}) {
        const int section = sections.GetSection(pattern);
        m_ui->Raw(fmt::format("Raw{}", EnumToStr(pattern)))->SetTexture(sections.GetIconTexture(section));
        m_ui->Txt(fmt::format("Txt{}", EnumToStr(pattern)))->SetText(sections.GetSectionName(section));
    }
}

}  // namespace proDrav
