#pragma once

#include <array>

#include "systems/egg_system.h"
#include "ui/framework/base_panel_extend.h"
#include "ui/store/reel.h"

namespace proDrav {

/// The gacha machine. A draw is paid, drawn and granted at the press; the reels and the pop-up only tell the result.
class PanelEgg final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelEgg";
    /// Seconds from a draw to its reward pop-up.
    static constexpr float AniPlayTime = 3;

    /// Selects the tab of an `EggType`. Until then the panel draws plain eggs.
    void SetDefChose(int def) { m_selector->ToInitSet(def); }
    void OnOneLuck() { Draw(LuckType::One); }

private:
    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    void OnBack() const;
    void ToggleRules();
    void OnEggTab();
    void ShowTab(EggType type);
    int SetTick();

    void Draw(LuckType luck);
    EggReward Roll(LuckType luck) const;
    void Spin(const EggReward& reward, LuckType luck);
    void Finish(const EggReward& reward);

    BindUI* m_ui = nullptr;
    Selector* m_selector = nullptr;
    std::array<Ref<Reel>, Reel::kCount> m_reels;
    EggType m_curType = EggType::Egg;
    int m_defMenuNoVoiceIndex = 0;
    /// A draw is under way, from its payment to its pop-up.
    bool m_isCanLuck = false;
};

}  // namespace proDrav
