#include "engine/core/settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/guard.h"
#include "support/own_process.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

/// Sets or clears a variable of this process's environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        Set(name, value);
    }
    ~ScopedVariable() { Set(m_name, m_old ? m_old->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

/// Runs the process in a fresh folder for as long as it lives, so that what the game would put under the folder it
/// was started in is told from what it puts in the home, wherever the tests are started.
class ScopedFolder {
public:
    ScopedFolder() : m_old(std::filesystem::current_path()) { std::filesystem::current_path(m_folder.Path()); }
    ~ScopedFolder() { std::filesystem::current_path(m_old); }
    ScopedFolder(const ScopedFolder&) = delete;
    ScopedFolder& operator=(const ScopedFolder&) = delete;

private:
    const support::TempDir m_folder;
    const std::filesystem::path m_old;
};

TEST(Settings, ASeedIsTheDigitsOfAnUnsignedThirtyTwoBitNumberAndNothingElse) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> seed;
    } cases[] = {{"0", 0},
                 {"4294967295", 4294967295},
                 {"007", 7},
                 {"4294967296", std::nullopt},
                 {"-1", std::nullopt},
                 {"+5", std::nullopt},
                 {" 5", std::nullopt},
                 {"5 ", std::nullopt},
                 {"0x10", std::nullopt},
                 {"1e3", std::nullopt},
                 {"seed", std::nullopt}};
    for (const auto& [text, seed] : cases) {
        SCOPED_TRACE(text);
        const ScopedVariable variable("MORVAT_SEED", text);
        if (seed) {
            EXPECT_EQ(RunSettings::FromEnvironment().seed, *seed);
        } else {
            EXPECT_THAT(
                [] { RunSettings::FromEnvironment(); },
                testing::ThrowsMessage<FatalError>("MORVAT_SEED must be a whole number from 0 to 4294967295, not '" +
                                                   std::string(text) + "'"));
        }
    }
}

TEST(Settings, TheDataHomeCountsOnlyWhenItIsAnAbsolutePath) {
    const ScopedVariable home("HOME", "/home/player");
    const ScopedVariable dataDir("MORVAT_DATA_DIR", nullptr);
    const struct {
        const char* dataHome;
        const char* dataDir;
    } cases[] = {{"/srv/games/", "/srv/games/morvat"},
                 {"games", "/home/player/.local/share/morvat"},
                 {"./games", "/home/player/.local/share/morvat"},
                 {"", "/home/player/.local/share/morvat"},
                 {nullptr, "/home/player/.local/share/morvat"}};
    for (const auto& [dataHome, expected] : cases) {
        SCOPED_TRACE(dataHome ? dataHome : "unset");
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(RunSettings::FromEnvironment().dataDir, expected);
    }
}

TEST(Settings, WithoutAnAbsoluteHomeTheDataFolderIsInTheHomeThatTheUserDatabaseGives) {
    const ScopedVariable dataDir("MORVAT_DATA_DIR", nullptr);
    const ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir);
    const std::string expected = (std::filesystem::path(account->pw_dir) / ".local/share/morvat").lexically_normal();
    const ScopedFolder elsewhere;
    ASSERT_NE(std::filesystem::current_path() / ".local/share/morvat", expected);
    for (const char* home : {static_cast<const char*>(nullptr), "", "player", "./player"}) {
        SCOPED_TRACE(home ? home : "unset");
        const ScopedVariable variable("HOME", home);
        EXPECT_EQ(RunSettings::FromEnvironment().dataDir, expected);
    }
}

/// A user whom no user database is likely to know.
constexpr uid_t kStranger = 2999999;

/// Makes this process run as `kStranger`: in a user namespace of its own, which any user may have on most systems,
/// or as root by changing its user. False when neither is to be had.
bool BecomeStranger() {
    const std::string map = std::to_string(kStranger) + " " + std::to_string(geteuid()) + " 1";
    if (unshare(CLONE_NEWUSER) == 0) {
        const int file = open("/proc/self/uid_map", O_WRONLY | O_CLOEXEC);
        const bool isMapped = file >= 0 && write(file, map.data(), map.size()) == static_cast<ssize_t>(map.size());
        if (file >= 0) close(file);
        return isMapped && getuid() == kStranger;
    }
    return setresuid(kStranger, kStranger, kStranger) == 0;
}

/// Found out in a process that does nothing else, since a test is to skip where it cannot be done.
bool CanBecomeStranger() {
    const pid_t probe = fork();
    if (probe == 0) _exit(BecomeStranger() ? 0 : 1);
    int status = 0;
    waitpid(probe, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Settings, AUserThatTheUserDatabaseDoesNotKnowIsToldToNameAFolderRatherThanSavingWhereTheGameStarted) {
    if (!CanBecomeStranger()) GTEST_SKIP() << "this machine runs no process as another user";

    support::ExpectCleanEndOfOwnProcess([] {
        if (!BecomeStranger() || getpwuid(kStranger)) std::_Exit(2);
        unsetenv("MORVAT_DATA_DIR");
        unsetenv("XDG_DATA_HOME");
        bool isTold = true;
        for (const char* home : {static_cast<const char*>(nullptr), "player"}) {
            if (home) {
                setenv("HOME", home, 1);
            } else {
                unsetenv("HOME");
            }
            std::string message;
            try {
                RunSettings::FromEnvironment();
            } catch (const FatalError& error) {
                message = error.what();
            }
            isTold = isTold && message.find("There is no home folder to keep the progress in") != std::string::npos &&
                     message.find("set MORVAT_DATA_DIR") != std::string::npos;
        }
        // Named, by the data home or outright, the folder needs no home.
        setenv("XDG_DATA_HOME", "/srv/data", 1);
        const bool isInDataHome = RunSettings::FromEnvironment().dataDir == "/srv/data/morvat";
        setenv("MORVAT_DATA_DIR", "/srv/morvat", 1);
        const bool isNamed = RunSettings::FromEnvironment().dataDir == "/srv/morvat";
        std::_Exit(isTold && isInDataHome && isNamed ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}

TEST(Settings, AToolThatKeepsNoProgressRunsWhereThereIsNoHome) {
    if (!CanBecomeStranger()) GTEST_SKIP() << "this machine runs no process as another user";
    const std::string tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("morvat-pack");

    support::ExpectCleanEndOfOwnProcess([&tool] {
        // Made before the change of user, for it to write in whichever way it becomes another.
        const std::string out = std::filesystem::temp_directory_path() / "bundles";
        std::filesystem::create_directory(out);
        for (const std::string& folder : {std::filesystem::temp_directory_path().string(), out}) {
            chmod(folder.c_str(), 0777);
        }
        if (!BecomeStranger() || getpwuid(kStranger)) std::_Exit(2);
        unsetenv("MORVAT_DATA_DIR");
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        const int status = std::system(("'" + tool + "' '" + out + "/served' 2").c_str());
        const bool isWritten = std::filesystem::exists(out + "/served/Android");
        std::filesystem::remove_all(out);
        std::_Exit(status == 0 && isWritten ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}

}  // namespace
}  // namespace engine
