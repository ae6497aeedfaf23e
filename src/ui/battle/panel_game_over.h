#pragma once

#include "ui/framework/base_panel.h"

namespace proDrav {

/// The banner that ends a match. It closes itself, so it has to be opened after the match's calls are dropped.
class PanelGameOver final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelGameOver";

private:
    void OnInit() override;
};

}  // namespace proDrav
