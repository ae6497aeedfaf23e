#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "ui/popups/panel_unsaved.h"

namespace proDrav {
namespace {

using support::In;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class UnsavedTest : public support::DriverTest {
protected:
    /// A folder below `parent` whose name is far longer than SQLite takes.
    static std::string LongFolder(const std::string& parent) {
        std::string folder = parent;
        while (folder.size() < 600) folder += "/" + std::string(99, 'd');
        return folder;
    }
};

TEST_F(UnsavedTest, AFolderThatCannotBeWrittenIsNamedOnceAndPlayGoesOn) {
    // A file where the data folder would have to be made: nothing of the run can be kept.
    m_settings.dataDir = LongFolder(m_dataDir.Write("blocked", ""));
    EnterLobby();
    Play("until PanelUnsaved/BtnSure 0");
    const std::string& folder = m_settings.dataDir;
    const std::string shown = In<PanelUnsaved>("window/TxtFolder")->Get<Text>()->GetText();
    EXPECT_THAT(shown, StartsWith(folder.substr(0, 40)));
    EXPECT_THAT(shown, HasSubstr("…"));
    EXPECT_THAT(shown, EndsWith(folder.substr(folder.size() - 90)));
    EXPECT_LT(shown.size(), 150U);

    // Dismissed, it leaves the lobby as it was, and a lobby built again does not bring it back.
    Play(R"(tap PanelUnsaved/BtnSure
        gone PanelUnsaved
        key P
        expect PanelMain/TxtMoney 1020
        tap PanelMain/BtnRole
        until PanelCharacter
        tap PanelCharacter/BtnBack
        until PanelMain
        wait 1
        gone PanelUnsaved 0)");
    EXPECT_FALSE(TakeLog(engine::LogLevel::Error).empty());  // The store and the records that cannot be written.
}

TEST_F(UnsavedTest, ALongFolderNameKeepsTheProgressOverARestart) {
    m_settings.dataDir = LongFolder(m_dataDir.Path());
    EnterLobby();
    Play("key P\nexpect PanelMain/TxtMoney 1020");
    RestartIntoLobby();
    Play("expect PanelMain/TxtMoney 1020\ngone PanelUnsaved 0");
    EXPECT_TRUE(engine::FileExists(m_settings.dataDir + "/UserIdRoleAttribute_1000.json"));
    EXPECT_EQ(Logged("will not be saved"), 0);
}

}  // namespace
}  // namespace proDrav
