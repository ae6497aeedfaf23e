#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/run.h"
#include "engine/scene/component.h"
#include "support/temp_dir.h"

namespace support {

/// A windowless run with the baked resources, a fixed seed and date, and a data folder of its own.
/// A test fails if an exception was logged that it did not take with `TakeLog`.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Makes the run; fixtures that need the game return a `proDrav::Game`.
    virtual std::unique_ptr<engine::Run> MakeRun() { return std::make_unique<engine::Run>(m_settings); }

    /// Quits and starts again on the same data folder, with `m_settings` as they are now.
    void Restart();
    void Step(int frames = 1);
    void Wait(float unscaledSeconds);

    /// An instance of a template written as the bake's JSON.
    static engine::ObjectRef Build(std::string_view json, const engine::ObjectRef& parent = nullptr);

    /// How many entries so far contain `text`.
    int Logged(std::string_view text);
    /// The entries of one level so far, which are then forgotten.
    std::vector<std::string> TakeLog(engine::LogLevel level);

    TempDir m_dataDir;
    engine::RunSettings m_settings;

private:
    std::mutex m_logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_log;
    engine::LogHook m_logHook;
    std::unique_ptr<engine::Run> m_run;
};

}  // namespace support
