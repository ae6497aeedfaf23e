#pragma once

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// The switches for sound, music and vibration, and the ways to the platform's legal and feedback pages.
class PanelSetting final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelSetting";

private:
    void Init() override { m_main = &GetBUI(GetComponent("window"), false); }
    void AddEvent() override;

    void AddSwitch(std::string_view node, GameSetting setting);
    static void Apply(GameSetting setting, bool isOn);

    BindUI* m_main = nullptr;
};

}  // namespace proDrav
