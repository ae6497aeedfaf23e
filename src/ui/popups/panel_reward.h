#pragma once

#include <vector>

#include "framework/str_delay.h"
#include "systems/egg_system.h"
#include "ui/framework/base_panel_extend.h"

namespace engine {
class ScrollView;
}

namespace proDrav {

/// Deals out a card for each thing that the player has just received. It grants nothing. Showing it while it is open
/// adds to its list.
class PanelReward final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelReward";

    static void Show(const ItemMap& dicReward, panelLevel p = panelLevel::Tips);
    /// Lists a gacha result with the counts that its grant comes to, and plays the fanfare.
    static void ShowEggReward(const EggReward& r, panelLevel p = panelLevel::Tips);

private:
    /// Cards to a row.
    static constexpr int HCount = 5;

    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    void Deal(const std::vector<ItemMap::Entry>& items);
    void AddCard(int id, int count);
    void ScheduleScroll(float time, float distance);
    void OnSure();

    BindUI* m_ui = nullptr;
    Ref<engine::ScrollView> m_scrollRect;
    std::vector<strDelay> m_delays;
};

}  // namespace proDrav
