/*
 * Fills the lobby from the stored progress, wires its buttons and leads from a mode button into a
 * match. Init sets up the displays and chooses between tutorial and sign-in, while AddEvent
 * connects the modes and doors. A chosen mode goes to BeginPairing; ContinuePairing then re-arms
 * itself through a one-second delay until the wait is over and StartGame closes the lobby. The
 * wait is a plain timer, and m_waitDelay is the handle by which CancelPairing and Destroy stop it.
 */
#include "ui/lobby/panel_main.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/surface.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "sdk/kiv_game.h"
#include "systems/rewards.h"
#include "systems/section_system.h"
#include "systems/settlement_system.h"
#include "systems/sign_system.h"
#include "systems/task_system.h"
#include "ui/daily/panel_sign.h"
#include "ui/daily/panel_task.h"
#include "ui/daily/panel_tips.h"
#include "ui/lobby/panel_setting.h"
#include "ui/lobby/panel_user_info.h"
#include "ui/popups/panel_unsaved.h"
#include "ui/roles/panel_character.h"
#include "ui/roles/role_display.h"
#include "ui/store/panel_egg.h"
#include "ui/store/panel_shop.h"

namespace proDrav {
namespace {

constexpr float kModelScale = 250;
constexpr int kFirstRunSkins[] = {SkinIdOf(0), SkinIdOf(1)};
constexpr std::string_view kLeisureChannel = "oppoAd";

struct Mode {
    GamePattern pattern;
    std::string_view button;
    std::string_view picture;
};

// Drives three things: the button wiring, the random choice and the picture shown while pairing. A
// row added here needs both its button and its picture in the template.
constexpr auto kModes = std::to_array<Mode>({
    {GamePattern::Standard, "BtnStandGame", "StandGame"},
    {GamePattern::TeamSports, "BtnGroupGame", "GroupGame"},
    {GamePattern::Classical, "BtnClassicGame", "ClassicGame"},
    {GamePattern::Personal, "BtnSelfGame", "SelfGame"},
});

}  // namespace

void PanelMain::Init() {
    // Has to come first, since the Show methods, ChangeSign and the button handlers all reach
    // their elements through m_ui.
    m_ui = &GetBUI(GetComponent("Panel"), false);
    for (const std::string_view group : {"NodeUserMsg", "NodeGame", "NodeBottom"}) m_ui->NodeOne(group);
    for (const std::string_view group : {"NodeReward", "NodePairing"}) m_ui->Node(group, true);

    const int roleIndex = Progress().GetCharacterIndex();
    m_stand.Init(GetComponent("Panel/Character"), kModelScale);
    m_stand.Show(roleIndex);
    GrantFirstRunData();
    ShowRole(roleIndex);
    ShowLevel();
    ShowBomb();
    // The sign-in screen would open over the tutorial, so it is tried only when no guidance
    // starts. The action registered below can run the same check later.
    if (!Main().CheckGuidance(NewGuidance::GuidancePanelMain)) ChangeSign();
    OfferLeisureGames();
    RegisterAction("__ChangeSign", [this](int) { return ChangeSign(); });
    PanelTips::Show();
    PanelUnsaved::ShowIfUnsaved();
}

void PanelMain::AddEvent() {
    for (const Mode& mode : kModes) {
        AddBtnClick(m_ui->Btn(mode.button), Bind([this, mode] { BeginPairing(mode.pattern); }));
    }
    // The draw happens inside the handler, so each press picks anew among the four modes.
    AddBtnClick(m_ui->Btn("BtnRandomGame"), Bind([this] { BeginPairing(engine::Random::Pick(kModes).pattern); }));
    AddBtnClick(m_ui->Btn("BtnCancel"), Bind(&PanelMain::CancelPairing));
    AddDoors();
    m_stand.TurnByDragging(GetComponent("Panel/Character/Drag"));
    // Saves that begin to fail while the lobby is open are told at once, but not on the way into a match, nor in one
    // that the map editor started over the lobby: its results tell them.
    Main().RegisterUpdate(Bind([this] {
        // An active NodePairing marks the way into a match.
        if (IsOpen() && !m_ui->Node("NodePairing")->IsActive() && !Main().IsMatchUnderWay()) {
            PanelUnsaved::ShowIfUnsaved();
        }
    }));
}

void PanelMain::AddDoors() {
    AddBtnClick(m_ui->Btn("BtnSign"), [] { ShowUI<PanelSign>(panelLevel::Window); });
    AddBtnClick(m_ui->Btn("BtnTask"), [] { ShowUI<PanelTask>(panelLevel::Window); });
    AddBtnClick(m_ui->Btn("BtnEgg"), [] { ShowUI<PanelEgg>(panelLevel::Window)->SetDefChose(ToId(EggType::Egg)); });
    AddBtnClick(m_ui->Btn("BtnSetting"), [] { ShowUI<PanelSetting>(panelLevel::Window); });
    // Opens on the lobby's own layer without closing it: DeepCount hides the lobby beneath and
    // shows it again once it is the last child there.
    AddBtnClick(m_ui->Btn("BtnUserInfo"), [] { ShowUI<PanelUserInfo>(panelLevel::Normal); });
    AddBtnClick(m_ui->Btn("BtnRole"), [] {
        engine::Log("底部角色");
        ShowUI<PanelCharacter>(panelLevel::Normal);
        CloseSelf<PanelMain>();
    });
    AddBtnClick(m_ui->Btn("BtnShop"), [] { ShowUI<PanelShop>(panelLevel::Window); });
    AddBtnClick(m_ui->Btn("BtnRank"), [] { engine::Log("排行榜"); });
    // The button may be missing from the template, in which case there is nothing to wire.
    if (const auto leisure = m_ui->Btn("BtnOppo")) AddBtnClick(leisure, &KivGame::JumpLeisureSubject);
}

void PanelMain::Destroy() {
    // A wait left running would still call ContinuePairing and start a match from a closed lobby.
    Tools().RemoveDelay(m_waitDelay);
    Tools().RemoveDelay(m_leisureDelay);
}

void PanelMain::GrantFirstRunData() {
    for (const int skinId : kFirstRunSkins) Progress().AddRoleSkin(skinId);
    RoleAttribute starter = Progress().GetRoleAttribute(RoleIdOf(0));
    // This runs each time the lobby is built, so only a role still at level 0 is raised to 1; a
    // starter at level 5 keeps its 5.
    if (starter.CurLevel != 0) return;
    starter.CurLevel = 1;
    Progress().UpdateRoleAttribute(RoleIdOf(0), starter);
}

void PanelMain::ShowRole(int roleIndex) {
    m_ui->Txt("TxtName")->SetText(Data().GameData().GetCharacterData(roleIndex)->Name);
    // Character data goes by index but the head picture by role id, so the index is converted
    // here.
    ShowRoleHead(*m_ui->Raw("RawHead"), RoleIdOf(roleIndex));

    const SectionSystem& sections = GetSystem<SectionSystem>();
    const int best = sections.GetMaxSectionId();
    m_ui->Raw("RawSectionIcon")->SetTexture(sections.GetIconTexture(best));
    m_ui->Txt("TxtSectionName")->SetText(sections.GetSectionName(best));
}

void PanelMain::ShowLevel() {
    m_ui->Txt("TxtLevel")->SetText(fmt::format("LV{}", Progress().GetPlayLevel()));
    // The cast forces a floating-point division; an integer one would leave the bar empty until it
    // was full.
    m_ui->Img("ImgBar")->SetFillAmount(static_cast<float>(Progress().GetCurPlayExp()) /
                                       SettlementSystem::MaxLevelUpExp);
}

void PanelMain::ShowBomb() {
    const auto material = GetComponent<engine::Surface>("Panel/Character/Bomb/Model/Bomb")->GetMaterial();
    material->SetTexture("_MainTex", LoadItemIcon(SkinIdOf(Progress().GetBombIndex())));
}

void PanelMain::OfferLeisureGames() {
    const std::string channel = KivGame::GetPlatformName();
    engine::Log("{}", channel);
    // The channel is compared now and the result captured, while the button is looked up only when
    // the delay fires a second later.
    m_leisureDelay = Tools().DelayCall(1, Bind([this, isOffered = channel == kLeisureChannel] {
                                           if (const auto button = m_ui->Btn("BtnOppo"))
                                               button->Object().SetActive(isOffered);
                                       }));
}

int PanelMain::ChangeSign() {
    const SignSystem& sign = GetSystem<SignSystem>();
    // Despite its name, true here leads to the finished state: the button goes away and no screen
    // opens.
    if (sign.IsCanSign()) {
        m_ui->Btn("BtnSign")->Object().SetActive(false);
        return 0;
    }
    if (!sign.IsTodaySign()) ShowUI<PanelSign>(panelLevel::Window);
    m_ui->Img("ImgSign1")->Object().SetActive(sign.IsSignTwo());
    m_ui->Img("ImgSign2")->Object().SetActive(!sign.IsSignTwo());
    return 1;
}

void PanelMain::BeginPairing(GamePattern pattern) {
    m_patterSelect = pattern;
    ShowPairing(true);
    const ObjectRef block = GetComponent("Panel/NodePairing/BGGroup");
    // Sets every picture, not just the chosen one, so that the one from an earlier, cancelled
    // pairing disappears.
    for (const Mode& mode : kModes) block->Find(mode.picture)->SetActive(mode.pattern == pattern);
    block->Find<Text>("ET")->SetText(fmt::format("{}S", m_intTargetWaitTime));
    m_intWaitTime = 0;
    ContinuePairing();
}

void PanelMain::ContinuePairing() {
    GetComponent<Text>("Panel/NodePairing/BGGroup/WaitTime")->SetText(fmt::format("00:0{}", m_intWaitTime));
    // The old count is compared and then raised. With a target of 1, the first call shows 00:00,
    // finds 0 < 1 and waits; the second shows 00:01, finds 1 >= 1 and starts the game.
    if (m_intWaitTime++ >= m_intTargetWaitTime) return StartGame(m_patterSelect);
    m_waitDelay = Tools().DelayCall(1, Bind(&PanelMain::ContinuePairing));
}

void PanelMain::CancelPairing() {
    engine::Log("取消等待");
    // Without this the pending call would start the match although the player had cancelled.
    Tools().RemoveDelay(m_waitDelay);
    ShowPairing(false);
}

void PanelMain::ShowPairing(bool isPairing) {
    m_ui->Node("NodeGame")->SetActive(!isPairing);
    m_ui->Node("NodePairing")->SetActive(isPairing);
}

void PanelMain::StartGame(GamePattern pattern) {
    // Closing first is fine because the panel lasts until the end of the frame, and this static
    // method works from its parameter alone. EnterGame stays last, when state and pattern are set.
    CloseSelf<PanelMain>();
    Main().SetGameState(GameState::Runtime);
    Main().SetGamePattern(pattern);
    PanelTips::Close();
    GetSystem<TaskSystem>().UpdateDayTask(GameOtherType::TaskPlayCount, 1);
    Main().EnterGame();
}

}  // namespace proDrav
