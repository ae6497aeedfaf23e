/*
 * Shows a match's outcome and pays for it. Init draws what is known without the scores; SetUIData
 * then hands these over, and three Pay methods each fetch a new value from the settlement system
 * and animate towards it. A full box bar brings in a box, whose tap leads after a delay to the
 * reward pop-up. The sure button and a video that ends while the screen is open both go through
 * Leave.
 */
#include "ui/settlement/panel_settlement_msg.h"

#include "battle/characters/character_base.h"
#include "engine/core/once.h"
#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/g_tween.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "systems/section_system.h"
#include "systems/settlement_system.h"
#include "ui/lobby/panel_main.h"
#include "ui/popups/panel_reward.h"
#include "ui/popups/panel_unsaved.h"
#include "ui/settlement/counting.h"
#include "ui/settlement/panel_box_reward.h"

namespace proDrav {
namespace {

constexpr float kModelScale = 450;
/// With the video, a match pays this many times its reward in all.
constexpr int kVideoFactor = 3;

constexpr Vec3 kBoxPosition{0, -300, 0};
constexpr Vec3 kBoxScale{200, 200, 1};
constexpr float kBoxTakeOffSeconds = 0.05f;
constexpr float kBoxFlightSeconds = 1;
constexpr float kBoxOpeningSeconds = 2;

SettlementSystem& Settlement() { return Data().GetSystem<SettlementSystem>(); }

/// Fills a bar from empty to `after`. With `onFull` it first runs over: from `before` to the brim.
void FillBar(const Ref<Image>& bar, const Ref<Text>& label, int full, int before, int after, const Callback<>& onFull) {
    // Without onFull the bar starts at 0, not at before, and takes the full 3 seconds. With a full
    // of 100, a before of 80 and an after of 30, it runs from 80 to 100 in 1.5 seconds, then from
    // 0 to 30 in another 1.5.
    if (!onFull) return CountBar(bar, label, full, 0, after, kCountSeconds);
    const auto secondLeg = [=] {
        CountBar(bar, label, full, 0, after, kLegSeconds);
        // This comes at the turn between the legs, not at the end of the second.
        onFull();
    };
    CountBar(bar, label, full, before, full, kLegSeconds, bar->Bind(secondLeg));
}

void ShowVideoTotal(SettlementSystem::Money money) {
    const ItemMap total{{ToId(RolePropsType::Gold), kVideoFactor * money.gold},
                        {ToId(RolePropsType::Diamond), kVideoFactor * money.diamonds}};
    PanelReward::Show(total, panelLevel::Tips);
}

}  // namespace

void PanelSettlementMsg::Init() {
    m_main = &GetBUI(GetComponent("window"), true);
    m_main->Node("NodeMoveBox")->SetActive(false);

    const GamePattern pattern = Main().GetGamePattern();
    const bool won = Settlement().IsWin(pattern);
    m_main->Node("NodeWin")->SetActive(won);
    m_main->Node("NodeLose")->SetActive(!won);

    const int role = Progress().GetCharacterIndex();
    m_stand.Init(m_main->Node("NodeCharacter"), kModelScale);
    m_stand.Show(role);
    m_stand.Play(won ? "Win" : "Fail");

    const SectionSystem& ladder = GetSystem<SectionSystem>();
    m_main->Txt("TxtName")->SetText(Data().GameData().GetCharacterData(role)->Name);
    m_main->Raw("RawSection")->SetTexture(ladder.GetIconTexture(ladder.GetSection(pattern)));
}

void PanelSettlementMsg::AddEvent() {
    AddBtnClick(m_main->Btn("BtnSure"), &PanelSettlementMsg::Leave);
    // The callback is read at the tap, because PayMoney sets it only after the events have been
    // added.
    AddBtnClick(m_main->Btn("BtnShowVideo"), Bind([this] { ShowVideo(m_videoReward); }));
    AddBtnClick(m_main->Btn("BtnOpenBox"), Bind(&PanelSettlementMsg::OnOpenBox));
    Main().RegisterUpdate(Bind([] { PanelUnsaved::ShowIfUnsaved(); }));
}

// A box opening still pending when the panel goes must not bring its pop-up up over the lobby.
void PanelSettlementMsg::Destroy() { Tools().RemoveDelay(m_delay); }

void PanelSettlementMsg::SetUIData(const Ref<CharacterBase>& character, const std::vector<int>& listScore) {
    Settlement().SetListScore(listScore);
    if (character) {
        m_main->Txt("TxtJX")->SetNumber(character->m_intStruckDown);
        m_main->Txt("TxtZG")->SetNumber(character->m_intAssists);
        m_main->Txt("TxtFH")->SetNumber(character->m_intHelp);
    }
    m_main->Img("ImgMvp")->Object().SetActive(Settlement().IsMvp());
    PayBoxPoints();
    PayExperience();
    PayMoney();
}

void PanelSettlementMsg::PayBoxPoints() {
    // The old progress has to be read before the settlement system is asked for the new one, since
    // that request grants the points.
    const int before = Progress().GetBoxProgress();
    const auto [after, opened] = Settlement().GetBoxProgress(Main().GetGamePattern());
    const Callback<> onFull = Bind(&PanelSettlementMsg::BringBox);
    FillBar(m_main->Img("ImgCircleBar"), m_main->Txt("TxtCircleBar"), SettlementSystem::BoxOpen, before, after,
            opened ? onFull : nullptr);
}

void PanelSettlementMsg::PayExperience() {
    // Experience and level are also read before GetExp, so that the bar and the level text can
    // start from the old state.
    const int oldExp = Progress().GetCurPlayExp();
    const int oldLevel = Progress().GetPlayLevel();
    const SettlementSystem::Experience now = Settlement().GetExp(Main().GetGamePattern());
    // Runs when the bar reaches the brim, so the old level stays in view during the first leg.
    const Callback<> onFull = Bind([this, now] {
        m_main->Txt("TxtLevel")->SetNumber(now.level);
        m_main->Node("NodeLevelUp")->SetActive(true);
    });
    m_main->Txt("TxtLevel")->SetNumber(oldLevel);
    // The levels decide whether the bar runs over, not the experience, which may be lower after a
    // level-up. A rise of several levels, such as from 3 to 5, still runs over just once.
    FillBar(m_main->Img("ImgHorBar"), m_main->Txt("TxtHorBar"), SettlementSystem::MaxLevelUpExp, oldExp, now.exp,
            oldLevel < now.level ? onFull : nullptr);
}

void PanelSettlementMsg::PayMoney() {
    const SettlementSystem::Money money = Settlement().GetMoney(Main().GetGamePattern());
    const Ref<Text> diamonds = m_main->Txt("TxtDiamond");
    // The diamonds wait at 0 until the gold has been counted, 1.5 seconds for each.
    diamonds->SetNumber(0);
    CountText(m_main->Txt("TxtGold"), 0, money.gold, kLegSeconds,
              Bind([diamonds, money] { CountText(diamonds, 0, money.diamonds, kLegSeconds); }));

    // The money is captured by value, so a payment needs nothing from the panel, which may be gone
    // when the video ends.
    m_videoReward = engine::Once(engine::Unowned([self = Ref(this), money] {
        // Once the player has left, another match may be running: a late video then only pays.
        const bool isOpen = self && self->IsOpen();
        // Leave closes this panel, so isOpen had to be taken before it; the total is shown
        // afterwards, once the lobby is up.
        if (isOpen) Leave();
        // The plain reward was granted when the screen was filled, so only the difference is added
        // here: for 100 gold the video adds 200, while the pop-up shows the total of 300.
        Settlement().AddMoney((kVideoFactor - 1) * money.gold, (kVideoFactor - 1) * money.diamonds);
        if (isOpen) ShowVideoTotal(money);
    }));
}

void PanelSettlementMsg::BringBox() {
    m_main->Node("NodeMoveBox")->SetActive(true);
    const ObjectRef box = m_main->Node("NodeOpenBox");
    // No clip may go on playing on the box while the tweens below move and scale it.
    box->Get<engine::Animation>()->Stop();
    const auto land = [this] {
        // A tap during the flight has already started the "Open" clip, which the landing must not
        // replace.
        if (!m_isBoxOpened) PlayBoxClip("approach");
    };
    GTween::Insert({engine::Tween::LocalMove(box, kBoxPosition, kBoxFlightSeconds),
                    engine::Tween::Scale(box, kBoxScale, kBoxFlightSeconds)},
                   Bind(land), kBoxFlightSeconds, kBoxTakeOffSeconds);
}

void PanelSettlementMsg::OnOpenBox() {
    // Only the first tap gets through. A second one would open the pop-up again, and opening it
    // grants the box's first item.
    if (std::exchange(m_isBoxOpened, true)) return;
    PlayBoxClip("Open");
    m_main->Node("NodeBoxPrompt")->SetActive(false);
    m_main->Node("NodeBoxBurst")->SetActive(true);
    // The handle is kept so that Destroy can cancel the call if the player leaves within these 2
    // seconds.
    m_delay = Tools().DelayCall(kBoxOpeningSeconds, Bind(&PanelSettlementMsg::ShowBoxReward));
}

void PanelSettlementMsg::ShowBoxReward() {
    m_main->Node("NodeMoveBox")->SetActive(false);
    ShowUI<PanelBoxReward>(panelLevel::Tips);
}

void PanelSettlementMsg::PlayBoxClip(std::string_view clip) const {
    m_main->Node("NodeOpenBox")->Get<engine::Animation>()->Play(clip);
}

// Uses no member, so it can carry on after closing the panel that called it.
void PanelSettlementMsg::Leave() {
    CloseSelf<PanelSettlementMsg>();
    Main().RemoveAtAll();
    // A test match leaves the old lobby open beneath it, with the progress from before.
    CloseSelf<PanelMain>();
    ShowUI<PanelMain>(panelLevel::Normal);
}

}  // namespace proDrav
