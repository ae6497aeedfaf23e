#pragma once

#include "framework/common_handle.h"
#include "framework/str_delay.h"
#include "ui/framework/base_panel.h"

namespace proDrav {

/// Counts down the wait of the dead player. The respawn closes it.
class PanelDie final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelDie";

    void RemoveAtAll() override;

private:
    void OnInit() override;
    void AddEvent() override;
    void CountDown();
    void Update();

    Ref<Image> m_imgHorBar;
    Ref<Text> m_text;
    int m_intTimeSecond = CommonHandle::intResurgenceTime;
    float m_flFullTime = CommonHandle::intResurgenceTime;
    strDelay m_strDelay;
};

}  // namespace proDrav
