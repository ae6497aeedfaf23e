#include "support/sandbox_test.h"

#include <algorithm>

namespace support {

using namespace engine;

SandboxTest::SandboxTest()
    : m_logHook([this](LogLevel level, std::string_view message) {
          const std::scoped_lock lock(m_logMutex);
          m_log.emplace_back(level, message);
      }) {
    SetLogEcho(LogLevel::Warning);
}

void SandboxTest::TearDown() { EXPECT_EQ(TakeLog(LogLevel::Exception), std::vector<std::string>()); }

int SandboxTest::Logged(std::string_view text) {
    const std::scoped_lock lock(m_logMutex);
    return static_cast<int>(
        std::ranges::count_if(m_log, [&](const auto& entry) { return entry.second.find(text) != std::string::npos; }));
}

std::vector<std::string> SandboxTest::TakeLog(LogLevel level) {
    const std::scoped_lock lock(m_logMutex);
    std::vector<std::string> taken;
    for (const auto& entry : m_log) {
        if (entry.first == level) taken.push_back(entry.second);
    }
    std::erase_if(m_log, [&](const auto& entry) { return entry.first == level; });
    return taken;
}

}  // namespace support
