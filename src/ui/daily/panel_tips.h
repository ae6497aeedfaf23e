#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// The banner that slides down once for every finished task. It stays open, unseen and letting the pointer through,
/// from the lobby until a match starts; what is finished while it is closed waits for the next `Show`.
class PanelTips final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelTips";

    /// Does nothing while the panel is open.
    static void Show();
    static void Close() { CloseSelf<PanelTips>(); }
    static bool IsShow() { return static_cast<bool>(UI().GetPanel<PanelTips>()); }

private:
    void Init() override;
    void Destroy() override { m_slide.Stop(); }

    void SetTip();
    void OnSlideEnd();
    void MoveTip(float y);

    BindUI* m_ui = nullptr;
    ObjectRef m_nodeTip;
    float m_startPosY = 0;
    float m_nodeTipH = 0;
    engine::Tween m_slide;
};

}  // namespace proDrav
