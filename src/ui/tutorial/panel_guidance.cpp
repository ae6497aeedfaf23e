/*
 * Runs one step of the tutorial as a chain of pages, each waiting for a press on one button.
 * ShowGuidance stores the step, and after a short delay OpenStep shows the first page and prepares
 * its press. The last press calls a free function that does the job of the covered button and
 * closes the overlay through Finish. ShowPage must come before OnPress, because it drops the
 * earlier bindings and sets the page at which button paths start.
 */
#include "ui/tutorial/panel_guidance.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/func_event.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "ui/daily/panel_tips.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_main.h"
#include "ui/roles/panel_character.h"
#include "ui/store/panel_egg.h"

namespace proDrav {
namespace {

constexpr float kOpeningSeconds = 0.1f;
/// A thumb that is already drumming for the fight must not skip the lesson.
constexpr float kBattleReadingSeconds = 2;
constexpr int kBattlePages = 3;
// VisitRoles tops up the fragments of this role and OpenRoleStep selects it, so the lesson unlocks
// the role that was prepared for it.
constexpr int kGiftRole = 1030;
constexpr int kGiftFragments = 3;

// The callers are free functions that use nothing of the panel, so they can carry on after it has
// been hidden.
void Finish(NewGuidance track) {
    UI().HidePanel<PanelGuidance>();
    Main().FinishGuidance(track);
}

// ---- What the last press of each step does

void EnterFirstMatch() {
    UI().HidePanel<PanelMain>();
    Main().SetGameState(GameState::Runtime);
    Main().SetGamePattern(GamePattern::Standard);
    PanelTips::Close();
    Finish(NewGuidance::GuidancePanelMain);
    Main().EnterGame();
}

void VisitGacha() {
    Finish(NewGuidance::GuidancePanelMain);
    // Added before the gacha opens, so the new count is already there when the panel appears.
    Progress().AddPropCount(RolePropsType::EggTick, 1);
    UI().ShowPanel<PanelEgg>(panelLevel::Normal);
}

void VisitRoles() {
    Finish(NewGuidance::GuidancePanelMain);
    RoleAttribute gift = Progress().GetRoleAttribute(kGiftRole);
    // Tops up to three and does not add three: 1 becomes 3, while 5 stays 5. A role that already
    // has a level gets nothing, and repeating the step gives no more.
    if (gift.CurLevel == 0 && gift.CurDebris < kGiftFragments) {
        gift.CurDebris = kGiftFragments;
        // The record was changed in a local copy, so it has to be written back.
        Progress().UpdateRoleAttribute(kGiftRole, gift);
    }
    UI().ShowPanel<PanelCharacter>(panelLevel::Normal);
    UI().HidePanel<PanelMain>();
}

void SayFarewell() { Finish(NewGuidance::GuidancePanelMain); }

void StartBattle() {
    Finish(NewGuidance::GuidancePanelGame);
    Main().SetGameStep(GameStep::StartBattleGame);
    Tools().PlayBgAudio(Music::BattleBgm);
}

void DrawOnce() {
    // The draw starts while the overlay is still up; only then is the step closed.
    UI().PanelEggOnOneLuck();
    Finish(NewGuidance::GuidancePanelEgg);
}

void LeaveGacha() {
    UI().HidePanel<PanelEgg>();
    Finish(NewGuidance::GuidancePanelEgg);
    // After a restart the gacha may have been opened from the character screen. The next lobby asks for itself.
    if (UI().GetPanel<PanelMain>()) Main().CheckGuidance(NewGuidance::GuidancePanelMain);
}

void UnlockRole() {
    UI().PanelCharacterUnLock();
    Finish(NewGuidance::GuidancePanelCharacter);
}

}  // namespace

void PanelGuidance::ShowGuidance(GuidanceStep step) {
    m_CurStep = step;
    Tools().DelayCall(kOpeningSeconds, Bind(&PanelGuidance::OpenStep));
}

void PanelGuidance::OpenStep() {
    switch (m_CurStep) {
        using enum GuidanceStep;
        case GuidancePanelMain1:
            engine::Log("有没到这");
            return OpenLobbyStep('A', "NodeGame/BtnStandGame", &EnterFirstMatch);
        case GuidancePanelMain2: return OpenLobbyStep('B', "NodeReward/BtnEgg", &VisitGacha);
        case GuidancePanelMain3: return OpenLobbyStep('C', "NodeBottom/BtnRole", &VisitRoles);
        // The empty path makes the whole second page the button.
        case GuidancePanelMain4: return OpenLobbyStep('D', "", &SayFarewell);
        case GuidancePanelGame: return OpenBattleStep();
        case GuidancePanelEgg1: return OpenDrawStep();
        case GuidancePanelEgg2: ShowPage("Panel/PanelEgg/PanelEgg2"); return OnPress("BtnBack", &LeaveGacha);
        case GuidancePanelCharacter: return OpenRoleStep();
    }
}

void PanelGuidance::ShowPage(std::string_view path) {
    // Clearing first leaves the new page without a binding until OnPress is called.
    m_buttons.Clear();
    if (m_page) m_page->SetActive(false);
    m_page = GetComponent(path);
    // The parent is switched on as well, since a page under an inactive parent would stay
    // invisible.
    m_page->Parent()->SetActive(true);
    m_page->SetActive(true);
}

void PanelGuidance::OnPress(std::string_view path, Callback<> action) {
    m_buttons.Add(m_page->Find<Button>(path), std::move(action));
}

void PanelGuidance::OpenLobbyStep(char letter, std::string_view button, void (*action)()) {
    // The letter 'A' gives the pages PanelMainA1 and PanelMainA2. A press anywhere on the first
    // shows the second, whose button runs the action.
    const std::string pages = fmt::format("Panel/PanelMain/PanelMain{}", letter);
    ShowPage(pages + '1');
    // `button` is captured as a view and read only after the press, so callers must pass text that
    // lives that long, such as a literal.
    OnPress("", Bind([this, pages, button, action] {
                ShowPage(pages + '2');
                OnPress(button, action);
            }));
}

void PanelGuidance::OpenBattleStep() {
    ShowPage("Panel/PanelGame/PanelGame1");
    // Until the delay is over the first page has no binding, so presses on it do nothing.
    Tools().DelayCall(kBattleReadingSeconds, Bind([this] { AwaitBattlePage(1); }));
}

// `number` is the page on show. Page 1 leads to 2 and 2 to 3; page 3 equals kBattlePages, so its
// button starts the battle.
void PanelGuidance::AwaitBattlePage(int number) {
    if (number == kBattlePages) return OnPress("Button", &StartBattle);
    OnPress("Button", Bind([this, next = number + 1] {
                ShowPage(fmt::format("Panel/PanelGame/PanelGame{}", next));
                AwaitBattlePage(next);
            }));
}

void PanelGuidance::OpenDrawStep() {
    // After a restart the gacha may have been opened on its skin tab, where a draw costs diamonds.
    if (const auto gacha = UI().GetPanel<PanelEgg>()) gacha->SetDefChose(ToId(EggType::Egg));
    ShowPage("Panel/PanelEgg/PanelEgg1");
    OnPress("BtnSingle", &DrawOnce);
}

void PanelGuidance::OpenRoleStep() {
    ShowPage("Panel/PanelCharacter/PanelCharacter1");
    OnPress("ScrollView/Viewport/Content/Target/Button", Bind([this] {
                // The event reaches the character panel by its name and the action's, so this
                // string must match the one registered there.
                FuncEvent::InvokeAction(PanelCharacter::kName, "__VClickRoleItem", kGiftRole, 0);
                ShowPage("Panel/PanelCharacter/PanelCharacter2");
                OnPress("BtnUnlock", &UnlockRole);
            }));
}

}  // namespace proDrav
