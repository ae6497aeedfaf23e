/*
 * Runs scripts through one driver that lives from the first `Play` to the end of the test, so each
 * script goes on where the last one stopped.
 */
#include "support/driver_test.h"

#include <filesystem>

#include "support/tutorial.h"

namespace support {

void DriverTest::TearDown() {
    m_driver.reset();
    std::filesystem::current_path("/");
    EXPECT_EQ(TakeLog(engine::LogLevel::Error), std::vector<std::string>());
    SandboxTest::TearDown();
}

std::string DriverTest::Play(const std::string& script) {
    if (!m_driver) {
        std::filesystem::current_path(m_dataDir.Path());
        m_driver.emplace(m_settings, m_output);
        engine::WallClock::Set(kFirstDate.ToUnixSeconds());
        if (!m_isNewPlayer) FinishTutorial();
    }
    // The stream is shared by all calls, so it is emptied to return this script's output alone.
    m_output.str("");
    m_driver->Play(script);
    std::string printed = m_output.str();
    if (printed.ends_with('\n')) printed.pop_back();
    return printed;
}

void DriverTest::EnterLobby(const std::string& preferences) {
    // The caller's lines follow the default, so a `set SignDay` of their own comes later.
    Play("set SignDay 30007\n" + preferences);
    Play("tap PanelStart/Button\nuntil PanelMain 20\nwait 0.5");
}

void DriverTest::RestartIntoLobby() {
    Play("restart");
    EnterLobby();
}

}  // namespace support
