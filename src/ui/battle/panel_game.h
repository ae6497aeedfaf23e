#pragma once

#include <array>
#include <vector>

#include "battle/match/character_info.h"
#include "ui/framework/base_panel.h"
#include "ui/framework/button_bindings.h"

namespace proDrav {

class CharacterBase;
class ScoreBoard;
class SkillButton;

/// The battle's HUD: joystick, bomb and skill buttons, score board, kill feed, the player's levels, and the clock that
/// ends the match. The battle reaches it only through `UIManager`'s relays.
class PanelGame final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelGame";

    void OnBomb();
    void OnSkills1();
    void OnSkills2();
    void OnSkills3();

    void PanelGameScoreShow(const std::vector<int>& scores);
    void PanelGameKillsInfo(const CharacterBase& killer, const CharacterBase& victim);
    void PanelGameCharaInfo(const CharacterInfo& player, const std::vector<CharacterInfo>& computers);

    /// A level of 0 or less leaves the row as it is.
    void RefreshInfoBombs(int level) { RefreshInfo("Bombs", level); }
    void RefreshInfoForce(int level) { RefreshInfo("Force", level); }
    void RefreshInfoSpeed(int level) { RefreshInfo("Speed", level); }

    /// The shine on a row while a prop boosts it.
    void SwitchEffectBombs(bool isOn) { SwitchEffect("BombEffect", isOn); }
    void SwitchEffectForce(bool isOn) { SwitchEffect("ForceEffect", isOn); }
    void SwitchEffectSpeed(bool isOn) { SwitchEffect("SpeedEffect", isOn); }

    void RemoveAtAll() override;

private:
    void OnInit() override;
    void AddEvent() override;
    void InitSkills(const Ref<CharacterBase>& player);
    void InitScoreBoard();

    void RefreshInfo(std::string_view row, int level);
    void SwitchEffect(std::string_view effect, bool isOn);
    void OnOneSecond();

    ObjectRef m_bottomGroup;
    Ref<Button> m_btnBomb;
    std::array<Ref<SkillButton>, 3> m_skillButtons;
    Ref<ScoreBoard> m_board;
    ButtonBindings m_btnAction;
    std::vector<CharacterInfo> m_charaInfo;
    int m_intTimeSecond = 0;
};

}  // namespace proDrav
