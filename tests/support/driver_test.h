#pragma once

#include <sstream>

#include "drive/driver.h"
#include "support/sandbox_test.h"

namespace support {

/// The whole game in the driver's hands, from the title screen on. A command that fails ends the test, and so
/// does a logged error that the test did not take with `TakeLog`.
class DriverTest : public SandboxTest {
protected:
    void TearDown() override;

    /// Plays driver commands and returns what they printed, less the last newline. The first call starts the game,
    /// with `m_settings` as they are then. Files are written into the data folder.
    std::string Play(const std::string& script);
    /// From the title screen into the lobby, with every sign-in day claimed unless the `set` lines say otherwise.
    void EnterLobby(const std::string& preferences = "");
    void RestartIntoLobby();

private:
    std::ostringstream m_output;
    std::optional<drive::Driver> m_driver;
};

}  // namespace support
