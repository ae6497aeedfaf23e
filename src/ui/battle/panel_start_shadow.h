#pragma once

#include "ui/framework/base_panel.h"

namespace proDrav {

/// Dims the arena, points out the player's character, and counts 3, 2, 1 to the start.
class PanelStartShadow final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelStartShadow";

    void BeginCountNum();

private:
    void OnInit() override;
    void ShowPlayer();
    void CountStep();

    int m_intCurNum = 3;
};

}  // namespace proDrav
