/*
 * Passes calls from the game on to whichever panel shows their result, so that callers need not
 * know the panel classes. Each method hands a member function to Relay, which looks the panel up
 * and calls it at once, or drops the call when the panel is missing or not open.
 */
#include "ui/battle/panel_game.h"
#include "ui/battle/panel_match_loading.h"
#include "ui/battle/panel_start_shadow.h"
#include "ui/framework/ui_manager.h"
#include "ui/roles/panel_character.h"
#include "ui/settlement/panel_settlement_msg.h"
#include "ui/store/panel_egg.h"
#include "ui/tutorial/panel_guidance.h"

namespace proDrav {

// These two stand for buttons, which the tutorial covers: behind its pages the player could not run from a bomb.
void UIManager::PanelGamePlaceBobm() const {
    // GetPanel, unlike IsOpen by name, is null for a tutorial registered without a scene object;
    // that one covers nothing and so does not block the bomb.
    if (!GetPanel<PanelGuidance>()) Relay(&PanelGame::OnBomb);
}

void UIManager::PanelGameSkills3() const {
    if (!GetPanel<PanelGuidance>()) Relay(&PanelGame::OnSkills3);
}

void UIManager::PanelGameScoreShow(const std::vector<int>& scores) const {
    // Relay deduces the panel class from the member pointer, so naming the method also picks the
    // panel to look up.
    Relay(&PanelGame::PanelGameScoreShow, scores);
}

void UIManager::PanelGameKillsInfo(const CharacterBase& killer, const CharacterBase& victim) const {
    Relay(&PanelGame::PanelGameKillsInfo, killer, victim);
}

// Nothing is queued: a level sent while PanelGame is closed is not repeated when it opens.
void UIManager::PanelGameRefreshInfoBombs(int level) const { Relay(&PanelGame::RefreshInfoBombs, level); }
void UIManager::PanelGameRefreshInfoForce(int level) const { Relay(&PanelGame::RefreshInfoForce, level); }
void UIManager::PanelGameRefreshInfoSpeed(int level) const { Relay(&PanelGame::RefreshInfoSpeed, level); }
void UIManager::SwitchEffectBombs(bool isOn) const { Relay(&PanelGame::SwitchEffectBombs, isOn); }
void UIManager::SwitchEffectForce(bool isOn) const { Relay(&PanelGame::SwitchEffectForce, isOn); }
void UIManager::SwitchEffectSpeed(bool isOn) const { Relay(&PanelGame::SwitchEffectSpeed, isOn); }

void UIManager::PanelMatchLoadingShowInfo(const CharacterInfo& player,
                                          const std::vector<CharacterInfo>& computers) const {
    Relay(&PanelMatchLoading::ShowInfo, player, computers);
}

void UIManager::BeginCountNum() const { Relay(&PanelStartShadow::BeginCountNum); }

void UIManager::SetCountScore(const Ref<CharacterBase>& character, const std::vector<int>& scores) const {
    Relay(&PanelSettlementMsg::SetUIData, character, scores);
}

void UIManager::PanelEggOnOneLuck() const { Relay(&PanelEgg::OnOneLuck); }
void UIManager::PanelCharacterUnLock() const { Relay(&PanelCharacter::OnRoleUnLock); }

}  // namespace proDrav
