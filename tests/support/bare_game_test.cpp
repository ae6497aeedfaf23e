#include "support/bare_game_test.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/run_local.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_start_loading.h"

namespace support {
namespace {

namespace fs = std::filesystem;

void LinkTree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path twin = to / entry.path().filename();
        if (entry.is_directory()) {
            LinkTree(entry.path(), twin);
        } else {
            fs::create_symlink(entry.path(), twin);
        }
    }
}

}  // namespace

void BareGameTest::SetUp() {
    GameTest::SetUp();
    proDrav::UI().HidePanel<proDrav::PanelStartLoading>();
    Step();
}

void BareGameTest::AddResource(std::string_view file, std::string_view bytes) {
    if (m_settings.resourceDir != m_resourceDir.Path()) {
        LinkTree(m_settings.resourceDir, m_resourceDir.Path());
        engine::RunLocal<engine::RunSettings>().resourceDir = m_settings.resourceDir = m_resourceDir.Path();
    }
    // A rename replaces a link instead of writing through it.
    ASSERT_TRUE(engine::WriteFileAtomically(m_resourceDir.Path() + "/" + std::string(file), bytes));
}

}  // namespace support
