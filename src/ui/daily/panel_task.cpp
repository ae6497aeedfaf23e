/*
 * Shows the day's or the week's tasks and pays the tiers of their reward track. A tab change sets
 * the current group, and `Refresh` then redraws the task cards, the track and the captions from
 * what `TaskSystem` stores. A claim refreshes first, so that it is judged by the current period,
 * while a watched video adds its progress first and refreshes afterwards.
 */
#include "ui/daily/panel_task.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/g_tween.h"
#include "systems/rewards.h"
#include "systems/task_system.h"
#include "ui/framework/bind_prefab.h"
#include "ui/popups/panel_reward.h"
#include "ui/popups/panel_toast.h"

namespace proDrav {
namespace {

constexpr float kScrollSeconds = 1;
constexpr float kBlinkSeconds = 5;
constexpr int kClaimed = 1;

TaskSystem& Tasks() { return Data().GetSystem<TaskSystem>(); }

// The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

/// One task and how far it has come.
class PanelTask::TaskItem final : public BindPrefab {
public:
    void Fill(const TaskSystem::Task& task, const TaskSaveItem& saved) const {
        GetComponent<Text>("TxtName")->SetText(task.Name);
        GetComponent<Text>("TxtContent")->SetText(task.Content);
        GetComponent<Text>("TxtActiveCount")->SetNumber(task.RewardCount);
        GetComponent<Text>("TxtCurProgress")->SetNumber(saved.Progress);
        GetComponent<Text>("TxtProgress")->SetText(fmt::format("/{}", task.TaskCount));
        GetComponent<Image>("ImgBar")->SetFillAmount(Share(saved.Progress, task.TaskCount));
        GetComponent("ImgFinish")->SetActive(saved.IsFinish);
        GetComponent("ImgUnFinish")->SetActive(!saved.IsFinish);
    }

private:
    void Init() override {}
};

/// One reward on the activity track. It can be tapped only while it is reached and unclaimed.
class PanelTask::ActiveItem final : public BindPrefab {
public:
    // A refresh fills the card again, which settles anew whether its tier is offered: with 40
    // points a tier of 30 is, unless it is claimed, and one of 50 is not.
    void Fill(GameOtherType gt, int aId, const TaskTier& tier, int points) {
        m_gt = gt;
        m_aId = aId;
        m_itemData = tier;
        GetComponent<RawImage>("RawIcon")->SetTexture(LoadItemIcon(tier.itemId));
        GetComponent<Text>("TxtActiveCount")->SetNumber(tier.points);
        GetComponent<Text>("TxtRewardCount")->SetNumber(tier.count);
        m_isOffered = !IsClaimed() && points >= tier.points;
        ShowState(m_isOffered);
    }

private:
    void Init() override { AddBtnClick(GetComponent<Button>("BtnClick"), Bind(&ActiveItem::OnClick)); }

    bool IsClaimed() const { return Tasks().GetGetStatus(m_gt, m_aId) == kClaimed; }

    // Reads the claim from the store, so a new claim must be stored before this is called.
    void ShowState(bool isOffered) const {
        GetComponent("NodeGet")->SetActive(IsClaimed());
        GetComponent("NodeLight")->SetActive(isOffered);
        GetComponent("BtnClick")->SetActive(isOffered);
    }

    void OnClick() {
        if (IsClaimed()) return;
        // The day or the week may have ended since the track was shown. It is shown afresh, and a tier is paid only
        // from the points and claims of the period that is running now.
        if (const auto panel = UI().GetPanel<PanelTask>()) panel->Refresh();
        // The refresh may have filled this very card again, so the flag is tested after it and not
        // before.
        if (!m_isOffered) return;
        m_isOffered = false;
        // The claim is stored before the payment, so a further tap stops at `IsClaimed`.
        Tasks().SetGetStatus(m_gt, m_aId, kClaimed);
        ShowState(false);
        const ItemMap reward{{m_itemData.itemId, m_itemData.count}};
        GrantRewards(reward);
        PanelReward::Show(reward, panelLevel::Tips);
    }

    GameOtherType m_gt = GameOtherType::None;
    int m_aId = 0;
    TaskTier m_itemData;
    bool m_isOffered = false;
};

void PanelTask::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    m_ui->NodeOne("NodeBottom");
    m_scrollRect = m_ui->GetNodeComponent<engine::ScrollView>("NodeTaskList");
}

void PanelTask::AddEvent() {
    AddJustCloseUI<PanelTask>(m_ui->Btn("BtnClose"));
    AddBtnClick(m_ui->Btn("BtnAddMore"), Bind(&PanelTask::OnAddMore));
    GetSelector()
        .AddItem(GetComponent("window/BtnWeekTask"), Bind(&PanelTask::OnTab), ToId(GameOtherType::WeekTask))
        .AddItem(GetComponent("window/BtnDayTask"), Bind(&PanelTask::OnTab), ToId(GameOtherType::DayTask))
        .ToInitSet(ToId(GameOtherType::DayTask));
}

// The hint's loop has no end of its own, and both tweens act on elements of this panel.
void PanelTask::Destroy() {
    m_tween.Stop();
    m_scrolling.Stop();
}

void PanelTask::OnTab(int key) {
    // `Refresh` reads the group from here, so it is set first.
    m_curType = static_cast<GameOtherType>(key);
    ScrollToTop();
    Refresh();
}

void PanelTask::OnAddMore() {
    // The video may outlast this panel, and a new one may have been opened by the time that it pays.
    ShowVideo(engine::Unowned([self = Ref(this), pressedOn = m_curType] {
        // `self` is empty once the panel is gone, and the group noted at the press then takes the
        // progress.
        Tasks().SetTaskAllProgress(self ? self->m_curType : pressedOn, TaskSystem::ShowVideoReward);
        if (const auto open = UI().GetPanel<PanelTask>()) open->Refresh();
    }));
}

void PanelTask::Refresh() {
    const std::vector<const TaskSystem::Task*> tasks = Tasks().GetList(m_curType);
    // An empty group leaves the cards, the track and the captions as they were.
    if (tasks.empty()) return PanelToast::Show("数据未配置");

    // Cards are added here and not removed. After 6 day tasks, a week of 4 hides cards 4 and 5 and
    // reuses the rest.
    while (m_taskItems.size() < tasks.size()) {
        m_taskItems.push_back(BindPrefab::Creator<TaskItem>(m_ui->Node("NodeTaskItem"), m_scrollRect->Content()));
    }
    for (std::size_t i = 0; i < m_taskItems.size(); ++i) m_taskItems[i]->RTransform()->SetActive(i < tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const TaskSaveItem* saved = Tasks().GetDicSave(tasks[i]->ID);
        // A task without a saved record is shown with a default one.
        m_taskItems[i]->Fill(*tasks[i], saved ? *saved : TaskSaveItem{});
    }
    ShowTrack();
    ShowCaptions();
}

void PanelTask::ScrollToTop() {
    // An earlier run would go on setting the position against the new one.
    m_scrolling.Stop();
    const float from = m_scrollRect->VerticalPosition();
    // A list that is at the top already is left free for the finger.
    if (from == 0 || from == 1) return;
    m_scrolling = GTween::To(from, 1.0f, kScrollSeconds, m_scrollRect->Bind(&engine::ScrollView::SetVerticalPosition));
}

// A missing card still takes a slot, as null, so that an item's index stays its tier's number. The
// first node is NodeReward0.
void PanelTask::BindTiers(std::size_t count) {
    while (m_activeItems.size() < count) {
        const ObjectRef card = m_ui->Node(fmt::format("NodeReward{}", m_activeItems.size()));
        m_activeItems.push_back(card ? BindPrefab::Creator<ActiveItem>(card) : nullptr);
    }
}

void PanelTask::ShowTrack() {
    const std::vector<TaskTier>& tiers = *Tasks().GetReward(m_curType);
    const int points = Tasks().GetTaskAllProgress(m_curType);
    BindTiers(tiers.size());
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (m_activeItems[i]) m_activeItems[i]->Fill(m_curType, static_cast<int>(i), tiers[i], points);
    }

    // The last tier sets the length of the bar, so the tiers must stand in rising order of points.
    const int goal = tiers.empty() ? 0 : tiers.back().points;
    m_ui->Img("ImgAllBar")->SetFillAmount(Share(points, goal));
    m_ui->Txt("TxtCurActive")->SetNumber(points);
    m_ui->Txt("TxtAllActive")->SetText(fmt::format("/{}", goal));
}

void PanelTask::ShowCaptions() {
    const bool isDay = m_curType == GameOtherType::DayTask;
    for (const char* name : {"NodeDayTips", "NodeDayTitle"}) m_ui->Node(name)->SetActive(isDay);
    for (const char* name : {"NodeWeekTips", "NodeWeekTitle"}) m_ui->Node(name)->SetActive(!isDay);

    const ObjectRef tips = m_ui->Node(isDay ? "NodeDayTips" : "NodeWeekTips");
    // The old loop holds the tips of the tab it was started on, and would bring them back on the
    // other tab.
    m_tween.Stop();
    m_tween =
        GTween::DelayLoop(kBlinkSeconds, Bind([tips] { tips->SetActive(!tips->IsActive()); }), engine::Tween::kEndless);
}

}  // namespace proDrav
