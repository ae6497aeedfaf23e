#include "engine/storage/data_folder_lock.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/guard.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record_files.h"
#include "support/engine_test.h"
#include "support/own_process.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(DataFolderLock, HoldsAFolderForOneGameAtATime) {
    const support::TempDir folder;
    const std::string data = folder.Path() + "/data";
    std::optional<DataFolderLock> first(std::in_place, data);
    EXPECT_THAT([&] { DataFolderLock second(data); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("already running with the data folder")));
    const support::TempDir other;
    EXPECT_NO_THROW(DataFolderLock elsewhere(other.Path()));

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(data));
    // Where no lock can be made, nothing can be saved either, and the game plays on.
    const std::string file = folder.Write("file", "");
    EXPECT_NO_THROW(DataFolderLock(file + "/data"));
}

TEST(DataFolderLock, RootPlaysOnlyInAFolderOfItsOwn) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can play in a folder of another user's";
    const support::TempDir outside;
    const passwd* nobody = getpwnam("nobody");
    ASSERT_TRUE(nobody);
    const std::string theirs = outside.Path() + "/theirs";
    const std::string home = outside.Path() + "/home";
    for (const std::string& folder : {theirs, home}) {
        std::filesystem::create_directory(folder);
        ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // As an older build run as root left them in the player's home, with what they lie in.
    std::filesystem::create_directories(home + "/.local/share/morvat");
    std::filesystem::create_directory(home + "/morvat");
    // As a `sudo` that keeps the home finds the player's folder, the folder where it would make one, or a folder of
    // root's in the player's.
    for (const std::string& folder :
         {theirs, theirs + "/new/data", home + "/morvat", home + "/.local/share/morvat", home + "/.local/new"}) {
        const auto namesTheOwner = testing::AllOf(testing::HasSubstr(folder), testing::HasSubstr("nobody"));
        try {
            const DataFolderLock lock(folder);
            ADD_FAILURE() << folder;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), namesTheOwner);
            EXPECT_THAT(error.ForPlayer(), namesTheOwner);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(theirs)) << "nothing is made in it";
    EXPECT_FALSE(std::filesystem::exists(home + "/.local/new"));
    EXPECT_TRUE(std::filesystem::is_empty(home + "/morvat"));
    EXPECT_NO_THROW(DataFolderLock(outside.Path() + "/own/data"));
    EXPECT_NO_THROW(DataFolderLock(outside.Path() + "/own/data"));

    // Any other user plays in a folder that it does not own but may write, as on a mount that shows another owner.
    support::ExpectCleanEndOfOwnProcess([&] {
        const std::string shared = outside.Path() + "/shared";
        std::filesystem::create_directory(shared);
        chmod(shared.c_str(), 0777);
        for (std::filesystem::path folder = outside.Path(); folder != folder.root_path();
             folder = folder.parent_path()) {
            chmod(folder.c_str(), 0755);
        }
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) std::_Exit(2);
        try {
            const DataFolderLock lock(shared);
            std::_Exit(FileExists(shared + "/morvat.lock") ? EXIT_SUCCESS : 3);
        } catch (const FatalError&) {
            std::_Exit(4);
        }
    });
}

using DataFolderModes = support::EngineTest;

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 01000;
}

TEST_F(DataFolderModes, WhatTheGameMakesIsThePlayersAloneWhateverTheUmask) {
    const support::TempDir outside;
    const mode_t started = umask(0);
    for (const mode_t mask : {0000, 0022, 0077, 0777}) {
        umask(mask);
        const std::string folder = fmt::format("{}/{:o}/data", outside.Path(), mask);
        m_settings.dataDir = folder;
        {
            const DataFolderLock lock(folder);
            Restart();
            Prefs::SetInt("gold", 1);
            RecordFiles::Write(folder + "/record.json", "1");
            EXPECT_EQ(Prefs::GetInt("gold"), 1);
            // The store's log and shared memory are there while it is open.
            for (const char* name :
                 {"", "/record.json", "/morvat.lock", "/prefs.db", "/prefs.db-wal", "/prefs.db-shm"}) {
                EXPECT_EQ(ModeOf(folder + name), *name ? 0600 : 0700) << std::oct << mask << name;
            }
            EXPECT_EQ(ModeOf(outside.Path() + fmt::format("/{:o}", mask)), 0700) << std::oct << mask;
        }
        EXPECT_EQ(umask(mask), mask) << "the lock gives the process its own back";
    }
    umask(started);

    // A folder that the player made keeps the mode the player gave it.
    chmod(outside.Path().c_str(), 0751);
    const DataFolderLock lock(outside.Path());
    EXPECT_EQ(ModeOf(outside.Path()), 0751);
}

}  // namespace
}  // namespace engine
