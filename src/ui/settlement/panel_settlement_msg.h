#pragma once

#include <vector>

#include "framework/str_delay.h"
#include "ui/framework/base_panel_extend.h"
#include "ui/framework/model_stand.h"

namespace proDrav {

class CharacterBase;

/// The second screen after a match: the player's deeds and what they pay. Filling it grants the box points, the
/// experience and the money, so it is filled once a match. Leaving it tears the match down and shows the lobby.
class PanelSettlementMsg final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelSettlementMsg";

    /// `listScore` is by team. Without a character the three counters stay as they are.
    void SetUIData(const Ref<CharacterBase>& character, const std::vector<int>& listScore);

private:
    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    void PayBoxPoints();
    void PayExperience();
    void PayMoney();

    void BringBox();
    void OnOpenBox();
    void ShowBoxReward();
    void PlayBoxClip(std::string_view clip) const;

    static void Leave();

    BindUI* m_main = nullptr;
    ModelStand m_stand;
    /// Runs from the tap on the box to its pop-up.
    strDelay m_delay;
    bool m_isBoxOpened = false;
    /// Shared by all the videos that this screen starts, so only the first to succeed pays.
    Callback<> m_videoReward;
};

}  // namespace proDrav
