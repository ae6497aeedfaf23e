#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "support/sandbox_settings.h"
#include "support/temp_dir.h"

namespace support {

/// Settings that keep a run away from the player's saves and from any server, and a record of the log.
/// A test fails if an exception was logged that it did not take with `TakeLog`.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();

    void TearDown() override;

    /// How many entries so far contain `text`.
    int Logged(std::string_view text);
    /// The entries of one level so far, which are then forgotten.
    std::vector<std::string> TakeLog(engine::LogLevel level);

    /// Lays a file over the baked resources, for this test alone. It has to come before the first load of it.
    void AddResource(std::string_view file, std::string_view bytes);

    TempDir m_dataDir;
    engine::RunSettings m_settings = SandboxSettings(m_dataDir.Path());
    /// Whether a game starts with the tutorial still to play.
    bool m_isNewPlayer = false;

private:
    TempDir m_resourceDir;
    std::mutex m_logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_log;
    engine::LogHook m_logHook;
};

}  // namespace support
