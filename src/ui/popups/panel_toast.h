#pragma once

#include "engine/tween/tween.h"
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
    void Destroy() override { m_closing.Stop(); }

    void SetText(std::string_view text);

    Ref<Text> m_txtContent;
    /// A tween, because game over cancels every delayed call and would leave the message on the screen.
    engine::Tween m_closing;
};

}  // namespace proDrav
