/*
 * Connects the battle with its HUD in both directions. OnInit fills the panel from the mode and
 * the player, AddEvent hooks up the buttons and the clock, and RemoveAtAll takes those hooks off
 * again. Button presses go to Main() or to a skill button, while scores and kills go to the board
 * chosen for the mode. The one-second callback owns the remaining time and ends the match when it
 * runs out.
 */
#include "ui/battle/panel_game.h"

#include <fmt/core.h>

#include "battle/characters/character_base.h"
#include "battle/skills/skills_node_handle.h"
#include "data/const.h"
#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "ui/battle/classical_board.h"
#include "ui/battle/panel_game_killsed_item.h"
#include "ui/battle/panel_red_count_down.h"
#include "ui/battle/personal_board.h"
#include "ui/battle/skill_button.h"
#include "ui/battle/standard_board.h"
#include "ui/battle/team_sports_board.h"
#include "ui/framework/pip_row.h"
#include "ui/framework/rocker_listener.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

// The order ties three things together: item i belongs to node BtnSkills{i+1} and to
// m_skillButtons[i]. A fourth item needs a larger array and another handler.
constexpr std::array kSkillItems{RolePropsType::SelfHelpNeedle, RolePropsType::Shield, RolePropsType::FlyArrow};

/// Seconds left.
constexpr int kRedAlertAt = 15;
constexpr int kTickingAt = 10;

// A new mode needs a case here, because the score and kill handlers call straight through m_board.
Ref<ScoreBoard> BindBoard(GamePattern pattern, const ObjectRef& block) {
    switch (pattern) {
        case GamePattern::Standard: return BindPrefab::Creator<StandardBoard>(block);
        case GamePattern::TeamSports: return BindPrefab::Creator<TeamSportsBoard>(block);
        case GamePattern::Classical: return BindPrefab::Creator<ClassicalBoard>(block);
        case GamePattern::Personal: return BindPrefab::Creator<PersonalBoard>(block);
    }
    return nullptr;
}

}  // namespace

void PanelGame::OnInit() {
    m_bottomGroup = GetComponent("Panel/BottomGroup");
    m_btnBomb = GetComponent<Button>("Panel/BtnBomb");
    // Read once when the panel opens, so a length changed later counts from the next match on.
    m_intTimeSecond = CommonHandle::Lengths().Of(Main().GetGamePattern());

    const auto rocker = Tools().GetOrAddComponent<RockerListener>(GetComponent("Panel/Rocker"));
    rocker->Init(m_myGo, [](Vec3 direction) { Main().PlayerMove(direction); });

    const Ref<CharacterBase> player = Main().GetPlayerCharacter();
    InitSkills(player);
    InitScoreBoard();
    // Skills and board are set up before this return, so they exist even when there is no player.
    // Only the level rows are then left as the prefab has them.
    if (!player) return;
    RefreshInfoBombs(player->IntOriginBombs);
    RefreshInfoForce(player->IntOriginForce);
    RefreshInfoSpeed(player->IntOriginSpeed);
}

void PanelGame::InitSkills(const Ref<CharacterBase>& player) {
    // Without a player the buttons are still created, with a null handle, so the click handlers
    // always find an object to call.
    const Ref<SkillsNodeHandle> skills = player ? Main().GetSkillsHandle(*player) : nullptr;
    for (std::size_t i = 0; i < kSkillItems.size(); ++i) {
        const ObjectRef button = GetComponent(fmt::format("Panel/BtnSkills{}", i + 1));
        // Classical mode hides the buttons but still builds and binds them, which spares the other
        // methods a special case.
        button->SetActive(Main().GetGamePattern() != GamePattern::Classical);
        m_skillButtons[i] = BindPrefab::Creator<SkillButton>(button);
        m_skillButtons[i]->SetSkill(kSkillItems[i], skills);
    }
}

void PanelGame::InitScoreBoard() {
    const GamePattern pattern = Main().GetGamePattern();
    // The block is found by the enumerator's name, so the nodes under TopGroup must be named
    // exactly like the modes.
    const ObjectRef block = GetComponent("Panel/TopGroup")->Find(engine::EnumName(pattern));
    block->SetActive(true);
    m_board = BindBoard(pattern, block);
}

void PanelGame::AddEvent() {
    m_btnAction.Add(m_btnBomb, Bind(&PanelGame::OnBomb));
    m_btnAction.Add(GetComponent<Button>("Panel/BtnSkills1"), Bind(&PanelGame::OnSkills1));
    m_btnAction.Add(GetComponent<Button>("Panel/BtnSkills2"), Bind(&PanelGame::OnSkills2));
    m_btnAction.Add(GetComponent<Button>("Panel/BtnSkills3"), Bind(&PanelGame::OnSkills3));
    Main().RegisterOneSecond(Bind(&PanelGame::OnOneSecond));
}

void PanelGame::RemoveAtAll() {
    m_btnAction.Clear();
    // Has to name the same method as the registration in AddEvent, or the clock would keep calling
    // a closed panel.
    Main().UnregisterOneSecond(Bind(&PanelGame::OnOneSecond));
}

void PanelGame::OnBomb() {
    Main().PlayerPlaceBomb();
    m_btnBomb->Object().Get<engine::Animation>()->Play();
}

void PanelGame::OnSkills1() { m_skillButtons[0]->Fire(); }

void PanelGame::OnSkills2() { m_skillButtons[1]->Fire(); }

void PanelGame::OnSkills3() { m_skillButtons[2]->Fire(); }

void PanelGame::PanelGameScoreShow(const std::vector<int>& scores) { m_board->ShowScores(scores); }

void PanelGame::PanelGameKillsInfo(const CharacterBase& killer, const CharacterBase& victim) {
    m_board->ShowKill(victim);
    PanelGameKillsedItem::Add(GetComponent("Panel/LeftGroup"), killer, victim);
}

void PanelGame::PanelGameCharaInfo(const CharacterInfo& player, const std::vector<CharacterInfo>& computers) {
    m_charaInfo = computers;
    // The player goes in front, so index 0 is the player and computer i sits at i + 1.
    m_charaInfo.insert(m_charaInfo.begin(), player);
}

void PanelGame::RefreshInfo(std::string_view row, int level) {
    if (level > 0) LightPips(m_bottomGroup->Find(row)->Find("Nodes"), level);
}

void PanelGame::SwitchEffect(std::string_view effect, bool isOn) {
    Tools().SwitchObj(m_bottomGroup->Find(effect), isOn);
}

void PanelGame::OnOneSecond() {
    // Time stands still outside the fighting step. The second test stops the count at 0, so
    // GameOver is called from here only once.
    if (Main().GetGameStep() != GameStep::StartBattleGame || m_intTimeSecond <= 0) return;

    GetComponent<Text>("Panel/TopGroup/Time")->SetText(Const::StringForTime(--m_intTimeSecond));
    // Each case matches the value just reached, so a match must start above a mark to meet it. One
    // of 10 seconds drops to 9 on its first tick and gets neither the red alert nor the ticking
    // sound.
    switch (m_intTimeSecond) {
        case kRedAlertAt: UI().ShowPanel<PanelRedCountDown>(panelLevel::Window); break;
        case kTickingAt: Tools().PlayAudio(Sound::Count); break;
        case 0: Main().GameOver(); break;
        default: break;
    }
}

}  // namespace proDrav
