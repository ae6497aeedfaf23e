#include "support/bare_game_test.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/run_local.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_start_loading.h"

namespace support {

void BareGameTest::SetUp() {
    GameTest::SetUp();
    proDrav::UI().HidePanel<proDrav::PanelStartLoading>();
    Step();
}

void BareGameTest::AddResource(std::string_view file, std::string_view bytes) {
    namespace fs = std::filesystem;
    if (m_settings.resourceDir != m_resourceDir.Path()) {
        fs::copy(m_settings.resourceDir, m_resourceDir.Path(),
                 fs::copy_options::recursive | fs::copy_options::create_symlinks);
        engine::RunLocal<engine::RunSettings>().resourceDir = m_settings.resourceDir = m_resourceDir.Path();
    }
    // A rename replaces a link instead of writing through it.
    ASSERT_TRUE(engine::WriteFileAtomically(m_resourceDir.Path() + "/" + std::string(file), bytes));
}

}  // namespace support
