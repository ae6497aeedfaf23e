#include "engine/storage/prefs.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PrefsTest = support::EngineTest;

/// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

TEST_F(PrefsTest, ValuesSurviveARestartUntilTheyAreDeleted) {
    const std::string awkward = "小橘'); DROP TABLE prefs; --";
    Prefs::SetInt("gold", 1);
    Prefs::SetInt("gold", -7);
    Prefs::SetString(awkward, awkward);
    Prefs::SetString("empty", "");
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), -7);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetString("empty", "unset"), "");
    EXPECT_EQ(Prefs::GetInt(awkward, 3), 3);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::Find("gold"));
    Restart();
    EXPECT_FALSE(Prefs::Find("gold"));
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
    Prefs::SetInt("gold", 7);
    Restart();
    const std::string path = m_dataDir.Path() + "/prefs.db";
    // This one can still be read: only its count of free pages is wrong.
    std::string unsound = ReadFile(path).value();
    unsound.at(39) = 9;

    for (const std::string& damaged : {std::string(4096, 'x'), unsound}) {
        Restart();
        m_dataDir.Write("prefs.db", damaged);
        EXPECT_EQ(Prefs::GetInt("gold", 20), 20);
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
        Prefs::SetInt("gold", 5);
        Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), 5);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(PrefsTest, ADiskThatFillsUpCostsOneLogLineAndNothingThatWasSaved) {
    Prefs::SetInt("gold", 5);
    {
        const FullDisk full;
        Prefs::SetInt("gold", 6);
        Prefs::SetInt("gold", 7);
    }
    EXPECT_EQ(Prefs::GetInt("gold"), 7);
    EXPECT_EQ(Logged("Cannot write"), 1);
    Prefs::SetInt("level", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(PrefsTest, AStartThatCannotWriteStillReadsWhatWasSaved) {
    Prefs::SetInt("gold", 5);
    // A copy taken in mid-run is what a kill leaves behind: the value is still in the log.
    const support::TempDir killed;
    std::filesystem::copy(m_dataDir.Path(), killed.Path());

    for (const std::string& folder : {m_dataDir.Path(), killed.Path()}) {
        m_settings.dataDir = folder;
        Restart();
        const FullDisk full;
        EXPECT_EQ(Prefs::GetInt("gold"), 5);
        Prefs::SetInt("gold", 6);
        EXPECT_EQ(Prefs::GetInt("gold"), 6);
    }
    EXPECT_EQ(Logged("will not be saved"), 2);
    EXPECT_EQ(Logged("set aside"), 0);
}

}  // namespace
}  // namespace engine
