#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "data/data_manager.h"
#include "data/play_data_manager.h"
#include "engine/core/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "support/as_any_user.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "support/scoring.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_main.h"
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

TEST_F(UnsavedTest, SavesThatFailInMidRunAreToldWhyInTheLobbyAndAfterAMatchButNeverInIt) {
    EnterLobby();
    // Another program that holds a write of the store, as a tool that has it open does.
    std::optional<SQLite::Database> holder;
    const auto hold = [&] {
        holder.emplace(m_settings.dataDir + "/prefs.db", SQLite::OPEN_READWRITE);
        holder->exec("BEGIN IMMEDIATE");
    };
    hold();
    Play("key P\nuntil PanelSaveFailing/BtnSure 0.1");
    EXPECT_EQ(Play("text PanelSaveFailing/window/TxtReason"), "另一个程序正占用存档。");
    EXPECT_EQ(Play("text PanelSaveFailing/window/TxtFolder"), m_settings.dataDir);
    // Told once a stretch.
    Play(R"(tap PanelSaveFailing/BtnSure
        gone PanelSaveFailing
        key P
        wait 1
        gone PanelSaveFailing 0)");
    holder.reset();
    Play("key P\nwait 0.1");

    // A stretch that begins on the way into a match is told once the match is over.
    const std::string folder = m_settings.dataDir;
    Play("tap BtnStandGame\nwait 0.5");
    std::filesystem::rename(folder, folder + ".away");
    Play("until PanelGame 20\nwait 2\ngone PanelSaveFailing 0");
    EXPECT_TRUE(engine::Prefs::Failing());
    support::StrikeDownFiveRivals();
    Play("gone PanelSaveFailing 0\nuntil PanelSettlementSection\nuntil PanelSaveFailing/BtnSure 0.1");
    EXPECT_EQ(Play("text PanelSaveFailing/window/TxtReason"), "存档文件夹已被删除或移走。");
    std::filesystem::rename(folder + ".away", folder);
    Play(R"(tap PanelSaveFailing/BtnSure
        tap PanelSettlementSection/BtnClose
        until PanelSettlementMsg/BtnSure 1
        wait 3.2
        tap PanelSettlementMsg/BtnSure
        until PanelMain
        wait 0.5
        gone PanelSaveFailing 0)");
    EXPECT_FALSE(engine::Prefs::Failing());

    // Everything that the failing saves held went with the one that succeeded.
    const std::string money = Play("text PanelMain/TxtMoney");
    const int score = Progress().GetSectionScroe();
    EXPECT_GT(std::stoi(money), 2020);
    RestartIntoLobby();
    EXPECT_EQ(Play("text PanelMain/TxtMoney"), money);
    EXPECT_EQ(Progress().GetSectionScroe(), score);
    EXPECT_EQ(Logged("Cannot write"), 2);
    TakeLog(engine::LogLevel::Error);
}

TEST_F(UnsavedTest, AMatchOfTheMapEditorIsNoCalmMomentThoughTheLobbyStaysOpenBeneathIt) {
    EnterLobby();
    Play(R"(key K
        tap Dropdown
        tap Option[0]
        tap BtnGroup/Start
        tap MapItem[0]
        tap MapItem[134]
        tap Button3
        until PanelMatchLoading 1)");
    SQLite::Database holder(m_settings.dataDir + "/prefs.db", SQLite::OPEN_READWRITE);
    holder.exec("BEGIN IMMEDIATE");
    Play("key P\nwait 0.5\ngone PanelSaveFailing 0\nuntil PanelGame 15\nkey P\nwait 2\ngone PanelSaveFailing 0");
    EXPECT_TRUE(engine::Prefs::Failing());
    EXPECT_TRUE(UI().IsOpen(PanelMain::kName)) << "the results of the match go back through it";
    // Its results are.
    Main().GameOver();
    Play("until PanelSettlementSection\nuntil PanelSaveFailing/BtnSure 0.1");
    TakeLog(engine::LogLevel::Error);
}

TEST_F(UnsavedTest, ARecordThatCannotBeReadForGoodIsNamedWithWhyNothingIsSaved) {
    const std::string record =
        m_dataDir.Write("UserIdRoleAttribute_1000.json", R"({"ID":1000,"CurLevel":2,"CurDebris":0})");
    chmod(record.c_str(), 0);
    {
        const support::AsAnyUser asAnyUser;
        EnterLobby();
    }
    Play("until PanelUnsaved/BtnSure 0");
    EXPECT_EQ(Play("text PanelUnsaved/window/TxtHint"), "存档文件没有读取权限。为免覆盖其中的进度，本次进度不会保存。");
    EXPECT_EQ(Play("text PanelUnsaved/window/TxtFolder"), record);
    EXPECT_EQ(Logged("will not be saved"), 1);
    TakeLog(engine::LogLevel::Error);
}

}  // namespace
}  // namespace proDrav
