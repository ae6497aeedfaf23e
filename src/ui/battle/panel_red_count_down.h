#pragma once

#include "ui/framework/base_panel.h"

namespace proDrav {

/// A red pulse at the edges of the screen for the last seconds of a match. It lets the pointer through.
class PanelRedCountDown final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelRedCountDown";
};

}  // namespace proDrav
