#include "support/engine_test.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/template.h"

namespace support {

using namespace engine;

EngineTest::EngineTest()
    : m_logHook([this](LogLevel level, std::string_view message) {
          const std::scoped_lock lock(m_logMutex);
          m_log.emplace_back(level, message);
      }) {
    SetLogEcho(LogLevel::Warning);
    // Only the folders of the build: a developer's own servers and saves stay out of reach.
    const RunSettings build = RunSettings::FromEnvironment();
    m_settings.resourceDir = build.resourceDir;
    m_settings.streamingDir = build.streamingDir;
    m_settings.libraryDir = build.libraryDir;
    m_settings.dataDir = m_dataDir.Path();
    m_settings.seed = 1;
}

void EngineTest::TearDown() {
    m_run.reset();
    EXPECT_EQ(TakeLog(LogLevel::Exception), std::vector<std::string>());
}

void EngineTest::Restart() {
    const std::int64_t now = m_run ? WallClock::UnixSeconds() : DateTime{2027, 1, 5, 9}.ToUnixSeconds();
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

int EngineTest::Logged(std::string_view text) {
    const std::scoped_lock lock(m_logMutex);
    return static_cast<int>(
        std::ranges::count_if(m_log, [&](const auto& entry) { return entry.second.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    const std::scoped_lock lock(m_logMutex);
    std::vector<std::string> taken;
    for (const auto& entry : m_log) {
        if (entry.first == level) taken.push_back(entry.second);
    }
    std::erase_if(m_log, [&](const auto& entry) { return entry.first == level; });
    return taken;
}

}  // namespace support
