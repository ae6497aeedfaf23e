#pragma once

#include "data/data_manager.h"
#include "support/engine_test.h"

namespace support {

/// A run in which the player's data and the progression systems are up, without any scene.
class DataTest : public EngineTest {
protected:
    std::unique_ptr<engine::Run> MakeRun() override {
        auto run = EngineTest::MakeRun();
        proDrav::Data().Init();
        return run;
    }
};

}  // namespace support
