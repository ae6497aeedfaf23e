#pragma once

#include "ui/framework/base_panel.h"

namespace proDrav {

/// Water at the edges of the screen while the player is in a bubble. It lets the pointer through.
class PanelTrappedEffect final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelTrappedEffect";
};

}  // namespace proDrav
