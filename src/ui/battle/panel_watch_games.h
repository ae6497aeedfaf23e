#pragma once

#include "ui/framework/base_panel.h"

namespace proDrav {

/// Stands in for the HUD while the eliminated player watches a Classical match, and lets them leave it.
class PanelWatchGames final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelWatchGames";

private:
    void AddEvent() override;
};

}  // namespace proDrav
