#pragma once

#include <memory>

#include "engine/host/run.h"
#include "engine/scene/component.h"
#include "support/sandbox_test.h"

namespace support {

/// A windowless run with the baked resources, a fixed seed and date, and a data folder of its own.
class EngineTest : public SandboxTest {
protected:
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

private:
    std::unique_ptr<engine::Run> m_run;
};

}  // namespace support
