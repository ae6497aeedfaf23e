#pragma once

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// The developers' cheats as a list of buttons that folds away. No button of the game opens it.
class PanelTest final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelTest";

    static void Show() { ShowUI<PanelTest>(panelLevel::Middle); }

private:
    class Item;

    void Init() override;
    void AddEvent() override;

    void ToggleList();
    /// An invisible toggle still works, for screenshots.
    void SetToggleVisible(bool isVisible);

    ObjectRef m_list;
    Ref<Button> m_btnShow;
};

}  // namespace proDrav
