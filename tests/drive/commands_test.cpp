/*
 * Plays short scripts through the driver and checks what they print, what they do to the engine
 * and how they fail. State carries over from one Play to the next within a test, so a later script
 * goes on where the earlier one stopped. A command that fails throws CommandFailed, which is why a
 * script without any expectation around it is still a test.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/wall_clock.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "support/driver_test.h"

namespace drive {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

using DriverCommands = support::DriverTest;

TEST_F(DriverCommands, PrintOnlyWhatTheyAreAskedFor) {
    // The value keeps its inner space but loses the comment and the space before it. It is read
    // after a restart, so it must have been stored.
    EXPECT_EQ(Play("# A comment.\n\nset Name two words # Another.\nrestart\npref Name\ntext PanelStart/Button\r\n"),
              "two words\n开始游戏");
    EXPECT_EQ(Play("key space"), "");
    EXPECT_TRUE(engine::Input::WasKeyPressed("Space"));

    // 61 seconds after 23:59:00 is 00:00:01, and 2028 is a leap year, so the day after 29 February
    // is 1 March.
    Play("date 2028-02-29T23:59\nwait 61");
    EXPECT_EQ(engine::WallClock::Now(), (engine::DateTime{2028, 3, 1, 0, 0, 1}));
}

TEST_F(DriverCommands, FailWithTheirLineAndTheReason) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"jump", "there is no such command"},
        {"wait", "an argument is missing"},
        {"wait 1 2", "there are too many arguments"},
        {"wait soon", "'soon' is no number"},
        {"wait -1", "a time is from 0 to 1000000 seconds"},
        {"until PanelMain 0.5", "it is not there after 0.5 s"},
        {"gone PanelStart 0", "it is still there after 0 s"},
        {"tap PanelStart[1]", "no active object is at PanelStart[1]"},
        {"expect PanelStart/Button 开始", "it shows '开始游戏'"},
        {"key Spacebar", "there is no such key"},
        {"date 2027-02-29T09:00", "a date looks like 2027-01-04T09:00"},
        {"date 2027-01-04", "a date looks like 2027-01-04T09:00"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Play("wait 0\n" + mistake.first); },
                    ThrowsMessage<CommandFailed>(StrEq("line 2: " + mistake.first + ": " + mistake.second)));
    }
}

TEST_F(DriverCommands, AScriptThatCannotBeReadHasNotPassed) {
    // On Linux a folder can be opened as a stream, but reading it fails. That must not be taken
    // for the end of an empty script.
    std::ifstream folder(m_dataDir.Path());
    std::ostringstream output;
    EXPECT_THROW(Driver(m_settings, output).Play(folder), CommandFailed);
}

TEST_F(DriverCommands, ReachTheLobbysButtonsInAWindowFlatterThan21To9) {
    Play("set SignDay 30007\ntap PanelStart/Button\nuntil PanelMain");
    // 1900 to 400 is 4.75, while 21:9 is about 2.33.
    engine::Screen::Resize(1900, 400);
    Play("wait 0.5\ntap BtnSetting\nwait 0.5\ntap PanelSetting/BtnClose\ntap BtnStandGame");
}

}  // namespace
}  // namespace drive
