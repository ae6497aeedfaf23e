#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/framework/base_panel_extend.h"

namespace engine {
class ScrollView;
}

namespace proDrav {

/// The day's or the week's tasks, above the track of rewards that their activity points unlock.
class PanelTask final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelTask";

private:
    class TaskItem;
    class ActiveItem;

    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    void OnTab(int key);
    void OnAddMore();

    /// Shows the current group as it is stored now.
    void Refresh();
    void ScrollToTop();
    void BindTiers(std::size_t count);
    void ShowTrack();
    void ShowCaptions();

    BindUI* m_ui = nullptr;
    Ref<engine::ScrollView> m_scrollRect;
    /// Both tabs share the cards.
    std::vector<Ref<TaskItem>> m_taskItems;
    /// By tier; null where the template has no card.
    std::vector<Ref<ActiveItem>> m_activeItems;
    GameOtherType m_curType = GameOtherType::DayTask;
    /// Makes the hint come and go.
    engine::Tween m_tween;
    engine::Tween m_scrolling;
};

}  // namespace proDrav
