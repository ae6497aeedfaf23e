/*
 * Owns the single run of a test and moves it on frame by frame.
 */
#include "support/engine_test.h"

#include "engine/core/frame_time.h"
#include "engine/scene/template.h"

namespace support {

using namespace engine;

void EngineTest::TearDown() {
    m_run.reset();
    SandboxTest::TearDown();
}

void EngineTest::Restart() {
    // The date is read while the old run still lives, so a restart carries it over; the first
    // start has none to read.
    const std::int64_t now = m_run ? WallClock::UnixSeconds() : kFirstDate.ToUnixSeconds();
    // Assigning alone would make the new run while the old one still existed.
    m_run.reset();
    m_run = MakeRun();
    WallClock::Set(now);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_run->Step();
}

void EngineTest::Wait(float unscaledSeconds) { Step(RoundToInt(unscaledSeconds * Time::kFramesPerSecond)); }

ObjectRef EngineTest::Build(std::string_view json, const ObjectRef& parent) {
    return Template::Decode(std::string(json), Resources())->Instantiate(parent);
}

}  // namespace support
