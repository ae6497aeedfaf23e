/*
 * Each switch starts from the stored setting and writes back through Apply, so a change is kept
 * and heard at once, without a confirm step.
 */
#include "ui/lobby/panel_setting.h"

#include "engine/ui/button.h"
#include "framework/tools_manager.h"
#include "sdk/kiv_game.h"

namespace proDrav {

void PanelSetting::AddEvent() {
    AddSwitch("NodeVoice", GameSetting::Voice);
    AddSwitch("NodeBgMusic", GameSetting::BgMusic);
    AddSwitch("NodeShark", GameSetting::Shark);
    AddJustCloseUI<PanelSetting>(m_main->Btn("BtnClose"));
    AddBtnClick(m_main->Btn("BtnPrivacy"), &KivGame::ShowPrivacyPolicy);
    AddBtnClick(m_main->Btn("BtnProtocol"), &KivGame::ShowUserAgreement);
    AddBtnClick(m_main->Btn("BtnFeedBack"), &KivGame::ShowFeedback);
}

void PanelSetting::AddSwitch(std::string_view node, GameSetting setting) {
    // The setting is captured by value, as the handler outlives this call. Any stored value other
    // than 1 shows as off.
    GetPpSelector().SetCheck(m_main->Node(node), Bind([setting](bool isOn) { Apply(setting, isOn); }),
                             Progress().GetGameSetting(setting) == 1);
}

void PanelSetting::Apply(GameSetting setting, bool isOn) {
    Progress().SetGameSetting(setting, isOn ? 1 : 0);
    // Only the two sound settings act immediately; Shark is merely stored here.
    if (setting == GameSetting::Voice) Tools().SwitchAudioAtAll(isOn);
    if (setting == GameSetting::BgMusic) Tools().SwitchBgAudio(isOn);
}

}  // namespace proDrav
