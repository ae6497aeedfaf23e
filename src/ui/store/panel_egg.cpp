/*
 * Runs the draw machine, with one tab for eggs and one for skins. Draw takes the price, rolls the
 * reward, saves it and starts the reels; a delayed Finish then shows the prize. The outcome is
 * thus settled before anything moves, and the reels only act it out. From a successful roll until
 * Finish, m_isCanLuck is true and blocks both further draws and the back button.
 */
#include "ui/store/panel_egg.h"

#include <fmt/core.h>

#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "systems/task_system.h"
#include "ui/popups/panel_add_money.h"
#include "ui/popups/panel_reward.h"
#include "ui/popups/panel_toast.h"
#include "ui/store/payment.h"

namespace proDrav {
namespace {

constexpr int kManyDraws = 10;
constexpr int kManyDrawsTickets = 9;
/// Seconds between the starts of two neighbouring reels.
constexpr float kReelStagger = 0.5f;
/// By then all reels are running and none is near its end.
constexpr float kResultTime = 1.5f;

struct Price {
    MoneyType currency;
    int amount;
};

Price PriceOf(EggType egg, LuckType luck) {
    // Skins cost diamonds, at a price set by EggSystem. Eggs cost tickets: 1 for a single draw, 9
    // for ten.
    if (egg == EggType::Skin) return {MoneyType::Diamond, EggSystem::GetMoney(egg, luck)};
    return {MoneyType::Tick, luck == LuckType::One ? 1 : kManyDrawsTickets};
}

}  // namespace

void PanelEgg::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    for (const std::string_view group : {"NodeRule", "NodeEgg", "NodeAddTicks"}) m_ui->NodeOne(group);
    for (std::size_t i = 0; i < m_reels.size(); ++i) {
        m_reels[i] = BindPrefab::Creator<Reel>(GetComponent(fmt::format("window/Scrolling{}", i + 1)));
    }
    // Lets other code redraw the ticket count by name; the argument is ignored.
    RegisterAction("__SetTick", [this](int) { return SetTick(); });
    Main().CheckGuidance(NewGuidance::GuidancePanelEgg);
}

void PanelEgg::AddEvent() {
    AddBtnClick("BtnBack", Bind(&PanelEgg::OnBack));
    AddBtnClick(m_ui->Btn("BtnRule"), Bind(&PanelEgg::ToggleRules));
    AddBtnClick(m_ui->Btn("BtnClose"), Bind(&PanelEgg::ToggleRules), VoiceType::UIClose);
    AddBtnClick(m_ui->Btn("BtnSingle"), Bind(&PanelEgg::OnOneLuck), VoiceType::V1);
    AddBtnClick(m_ui->Btn("BtnTen"), Bind([this] { Draw(LuckType::More); }), VoiceType::V1);
    const auto addTickets = [] { ShowUI<PanelAddMoney>(panelLevel::Window)->SetMoneyType(MoneyType::Tick); };
    AddBtnClick(m_ui->Btn("BtnAddTick"), addTickets, VoiceType::V1);

    m_selector = &GetSelector();
    m_selector->AddItem(GetComponent("window/BtnEgg"), Bind([this](int) { OnEggTab(); }));
    m_selector->AddItem(GetComponent("window/BtnSkin"), Bind([this](int) { ShowTab(EggType::Skin); }));
}

void PanelEgg::Destroy() { InvokeAction("PanelCharacter", "__EggBackUpdateBomb"); }

void PanelEgg::OnBack() const {
    // Leaving is refused while a draw runs, since its delayed calls still work on this panel.
    if (!m_isCanLuck) CloseSelf<PanelEgg>();
}

void PanelEgg::ToggleRules() {
    const ObjectRef rules = m_ui->Node("NodeRule");
    rules->SetActive(!rules->IsActive());
}

void PanelEgg::OnEggTab() {
    // The first selection comes with the opening, which has made its own sound.
    if (m_defMenuNoVoiceIndex++ > 0) PlayVoice(VoiceType::Click);
    // The count is brought up to date on this tab alone, as skins are not paid for with tickets.
    SetTick();
    ShowTab(EggType::Egg);
}

void PanelEgg::ShowTab(EggType type) {
    m_curType = type;
    m_ui->Node("NodeEgg")->SetActive(type == EggType::Egg);
    m_ui->Node("NodeSkin")->SetActive(type == EggType::Skin);
}

int PanelEgg::SetTick() {
    m_ui->Txt("TxtTickCount")->SetNumber(Progress().GetPropCount(RolePropsType::EggTick));
    return 1;
}

void PanelEgg::Draw(LuckType luck) {
    const Price price = PriceOf(m_curType, luck);
    // The order matters: a tap during a running draw returns before Charge is reached and costs
    // nothing.
    if (m_isCanLuck || !Charge(price.currency, price.amount)) return;

    const EggReward reward = Roll(luck);
    // The price is taken before the roll, so an empty roll has to give it back. Nothing is marked
    // as running yet, and the player can draw again at once.
    if (reward.empty()) {
        Refund(price.currency, price.amount);
        return PanelToast::Show("扭蛋是空的，花费已退还");
    }

    m_isCanLuck = true;
    // Redrawn after the charge but before the reward is saved, so that tickets among the prizes do
    // not show up ahead of the reels.
    SetTick();
    // Saved before the spin, so the prize does not hang on the delayed Finish, which only displays
    // it.
    GetSystem<EggSystem>().SaveReward(reward);
    Spin(reward, luck);
    // The task counts draws, not tickets: a draw of ten adds 10, although it costs 9.
    GetSystem<TaskSystem>().UpdateDayTask(GameOtherType::TaskEggCount, luck == LuckType::One ? 1 : kManyDraws);
    Tools().DelayCall(AniPlayTime, Bind([this, reward] { Finish(reward); }));
}

EggReward PanelEgg::Roll(LuckType luck) const {
    EggSystem& eggs = GetSystem<EggSystem>();
    if (luck == LuckType::More) return eggs.MoreReward(m_curType, kManyDraws);
    // A single draw asks for a special reward first and falls back on the ordinary roll when that
    // is empty. A draw of ten skips this step.
    const EggReward scripted = eggs.GetSpecialReward(m_curType);
    return scripted.empty() ? eggs.GetReward(m_curType) : scripted;
}

void PanelEgg::Spin(const EggReward& reward, LuckType luck) {
    m_ui->Node("NodeMachine")->Get<engine::Animation>()->Play();
    m_reels.front()->Spin();
    for (std::size_t i = 1; i < m_reels.size(); ++i) {
        // The first reel starts at once, the next after 0.5 seconds, the one after it at 1 second.
        // The index is captured by value, because the loop has moved on when the call runs.
        Tools().DelayCall(kReelStagger * static_cast<float>(i), Bind([this, i] { m_reels[i]->Spin(); }));
    }
    // The faces are worked out now and travel with the callback, which therefore does not hold on
    // to the reward reference after this method returns.
    const auto setResults = [this, faces = Reel::FacesOf(reward, luck)] {
        for (std::size_t i = 0; i < m_reels.size(); ++i) m_reels[i]->SetResult(faces[i]);
    };
    Tools().DelayCall(kResultTime, Bind(setResults));
}

void PanelEgg::Finish(const EggReward& reward) {
    // The prize may hold tickets.
    SetTick();
    PanelReward::ShowEggReward(reward);
    // Draws and the back button work again from here on.
    m_isCanLuck = false;
}

}  // namespace proDrav
