#pragma once

#include "framework/str_delay.h"
#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// A message that shows for one second and lets the pointer through.
class PanelToast final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelToast";

    /// Ignored while an earlier message is still on screen.
    static void Show(std::string_view content);

private:
    void Init() override;
    void Destroy() override;

    void SetText(std::string_view text);

    Ref<Text> m_txtContent;
    strDelay m_strDelay;
};

}  // namespace proDrav
