/*
 * Turns a list of rewards into cards that appear one after another. Both entry points end in Deal,
 * which schedules an AddCard for each entry and a scroll step at each new row after the first. The
 * delays gather in m_delays, so that Destroy can cancel those still waiting when the panel goes.
 */
#include "ui/popups/panel_reward.h"

#include "data/bin_data_reader.h"
#include "engine/core/frame_time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "systems/rewards.h"

namespace proDrav {
namespace {

constexpr float kCardSeconds = 0.4f;

}  // namespace

void PanelReward::Show(const ItemMap& dicReward, panelLevel p) {
    ShowUI<PanelReward>(p)->Deal({dicReward.begin(), dicReward.end()});
}

void PanelReward::ShowEggReward(const EggReward& r, panelLevel p) {
    std::vector<ItemMap::Entry> items;
    for (const auto& [category, drawn] : r) {
        // Entries are not merged, so an id drawn in two categories gets two cards.
        for (const auto& [id, count] : drawn) items.emplace_back(id, EggSystem::GrantedCount(id, count));
    }
    ShowUI<PanelReward>(p)->Deal(items);
    PlayVoice(VoiceType::V7);
}

void PanelReward::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    m_scrollRect = m_ui->GetNodeComponent<engine::ScrollView>("NodeScrollReward");
}

void PanelReward::AddEvent() { AddBtnClick(m_ui->Btn("BtnSure"), Bind(&PanelReward::OnSure)); }

void PanelReward::Destroy() {
    // The list also holds delays that have already run, as nothing takes them off earlier. The
    // exchange leaves it empty for the next deal.
    for (const strDelay& delay : std::exchange(m_delays, {})) Tools().RemoveDelay(delay);
}

void PanelReward::Deal(const std::vector<ItemMap::Entry>& items) {
    const float rows = std::ceil(static_cast<float>(items.size()) / HCount);
    float time = 0;
    float fullRows = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The entry is copied into the call, because the vector may be gone by the time the delay
        // ends.
        m_delays.push_back(
            Tools().DelayCall(time, Bind([this, item = items[i]] { AddCard(item.first, item.second); })));
        time += kCardSeconds;
        // With 12 items there are 3 rows. Items 5 and 10 begin new ones, which schedules steps at
        // 2.4 s with 1/3 and at 4.4 s with 2/3, each 0.4 s after that row's first card.
        if (i > 0 && i % HCount == 0) ScheduleScroll(time, ++fullRows / rows);
    }
}

void PanelReward::AddCard(int id, int count) {
    const PatternPropsDefine* row = Tables().GetPatternProps(id);
    const ObjectRef card = m_ui->Node("NodeItem")->Clone(m_scrollRect->Content());
    // An id without a table row still gets a card, with a placeholder name and its count but no
    // icon loaded.
    card->Find<Text>("TxtName")->SetText(row ? row->Name : "暂无配置");
    card->Find<Text>("RawIcon/TxtCount")->SetNumber(count);
    if (row) card->Find<RawImage>("RawIcon")->SetTexture(LoadItemIcon(id));
    card->SetActive(true);
}

void PanelReward::ScheduleScroll(float time, float distance) {
    const float cvn = m_scrollRect->VerticalPosition();
    const auto nudge = [this, cvn, end = cvn + distance] {
        m_scrollRect->SetVerticalPosition(glm::mix(cvn, end, engine::Time::Delta()));
    };
    m_delays.push_back(Tools().DelayCall(time, Bind(nudge)));
}

void PanelReward::OnSure() {
    CloseSelf<PanelReward>();
    // Guidance is checked only with the gacha screen open; elsewhere the button just closes the
    // pop-up.
    if (UI().IsOpen("PanelEgg")) Main().CheckGuidance(NewGuidance::GuidancePanelEgg);
}

}  // namespace proDrav
