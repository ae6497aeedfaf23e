/*
 * Keeps one run alive across fuzz inputs and turns a logged exception into a thrown one. The log
 * hook stores the first exception's message, and RequireNoException throws it and clears it for
 * the next input. NeedGame reuses a standing game while StartBare builds anew, and both go through
 * Stop, so a game and a bare run do not stand side by side.
 */
#include "fuzz/rig.h"

#include <stdexcept>
#include <utility>

#include "support/sandbox_settings.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_start_loading.h"

namespace fuzz {

using engine::LogLevel;

void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

Rig::Rig()
    : m_logHook([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Exception && m_exception.empty()) m_exception = message;
      }) {
    engine::SetLogEcho(LogLevel::Exception);
}

void Rig::Stop() {
    // Both runs end before the folder is replaced, because their settings hold its path.
    m_game.reset();
    m_bareRun.reset();
    m_dataDir = std::make_unique<support::TempDir>();
}

void Rig::NeedGame() {
    if (m_game) return;
    Stop();
    engine::RunSettings settings = support::SandboxSettings(m_dataDir->Path());
    settings.width = 160;
    settings.height = 77;
    m_game = std::make_unique<proDrav::Game>(std::move(settings), "MainScene");
    Step(1);
    proDrav::UI().HidePanel<proDrav::PanelStartLoading>();
    Step(1);
}

void Rig::StartBare() {
    Stop();
    m_bareRun = std::make_unique<engine::Run>(support::SandboxSettings(m_dataDir->Path()));
    engine::WallClock::Set(support::kFirstDate.ToUnixSeconds());
}

void Rig::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) m_game->Step();
}

void Rig::RequireNoException() {
    if (!m_exception.empty()) throw std::logic_error("The game logged: " + std::exchange(m_exception, {}));
}

}  // namespace fuzz
