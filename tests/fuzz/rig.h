#pragma once

#include <memory>
#include <string>

#include "app/game.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace fuzz {

/// Throws when `holds` is false. Any exception that leaves a target is a finding.
void Require(bool holds, const char* what);

/// The run that a fuzz target works in. Starting one costs far more than most inputs do, so it is kept between them.
class Rig {
public:
    Rig();

    /// Sees to it that the game stands in its main scene, with no panel open.
    void NeedGame();
    /// Starts a run without any scene, on an empty data folder.
    void StartBare();
    void Step(int frames);

    const support::TempDir& DataDir() const { return *m_dataDir; }
    /// Throws the first exception that the game has logged since the last call.
    void RequireNoException();

private:
    void Stop();

    std::string m_exception;
    engine::LogHook m_logHook;
    std::unique_ptr<support::TempDir> m_dataDir;
    std::unique_ptr<engine::Run> m_bareRun;
    std::unique_ptr<proDrav::Game> m_game;
};

}  // namespace fuzz
