#pragma once

#include "engine/storage/save_fault.h"
#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// Tells the player, once in a run, that its progress cannot be kept, and names the data folder, or the saved file
/// that cannot be read and why. Play goes on.
class PanelUnsaved final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelUnsaved";

    /// Shows on the Tips layer whichever notice is due: this one the first time in the run that the game knows
    /// nothing more will be saved, and `PanelSaveFailing` once for each stretch of saves that fail while the run
    /// goes on trying. Called where the player is at rest, in the lobby and on the results screens, and never in a
    /// match.
    static void ShowIfUnsaved();

private:
    void Init() override;
    void AddEvent() override;
};

/// Tells the player that saves fail for now and why, that the game goes on trying them, and where they go.
class PanelSaveFailing final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelSaveFailing";

    void Tell(engine::SaveFault fault);

private:
    void Init() override;
    void AddEvent() override;
};

}  // namespace proDrav
