#pragma once

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

/// The first panel of a run: applies the sound settings, fills a bar, counts the login and opens the lobby. It stays
/// open beneath that, hidden.
class PanelStartLoading final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelStartLoading";

private:
    void Init() override;

    void ShowProgress(float travelled);
    static void OnLoaded();

    BindUI* m_ui = nullptr;
    float m_travelled = 0;
};

}  // namespace proDrav
