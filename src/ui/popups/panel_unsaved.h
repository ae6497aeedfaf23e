#pragma once

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// Tells the player, once in a run, that its progress cannot be kept, and names the data folder. Play goes on.
class PanelUnsaved final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelUnsaved";

    /// Shows the notice on the Tips layer the first time in the run that the game knows nothing more will be saved.
    static void ShowIfUnsaved();

private:
    void Init() override;
    void AddEvent() override;
};

}  // namespace proDrav
