#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "data/data_manager.h"
#include "engine/host/run.h"
#include "engine/storage/prefs.h"
#include "soak/dice.h"
#include "soak/rounds.h"
#include "support/sandbox_test.h"
#include "systems/shop_system.h"

namespace soak {
namespace {

using namespace proDrav;
namespace Prefs = engine::Prefs;

/// A kill comes this many writes into a process's life at the latest, plus some microseconds.
constexpr int kMostWrites = 40;
constexpr int kMostMicroseconds = 3000;
/// Quitting folds the store's log into its file, which is a moment of its own to die in.
constexpr int kWritesInARun = 13;
/// The first kill in a folder hits while the store is being made.
constexpr int kKillsInAFolder = 5;

/// Long enough to take several pages of the store, so that half of one would show.
std::string LongText(int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); }

/// A saved thing, and how to make it hold a number. It reads as 0 before the first write, and as -1 when it is torn.
struct Saved {
    const char* name;
    void (*write)(int number);
    int (*read)();
};

constexpr Saved kSaved[] = {
    {"gold", [](int number) { Data().SetGold(number); }, [] { return Data().GetGold(); }},
    {"a role",
     [](int number) {
         RoleAttribute role = Progress().GetRoleAttribute(RoleIdOf(1));
         role.CurDebris = number;
         Progress().UpdateRoleAttribute(RoleIdOf(1), role);
     },
     [] { return Progress().GetRoleAttribute(RoleIdOf(1)).CurDebris; }},
    {"a long text", [](int number) { Prefs::SetString("Long", LongText(number) + std::to_string(number)); },
     [] {
         const std::string text = Prefs::GetString("Long", LongText(0) + "0");
         const int number = std::stoi(text.substr(LongText(0).size()));
         return text.starts_with(LongText(number)) ? number : -1;
     }},
    {"the shop",
     [](int number) {
         Data().GetSystem<ShopSystem>().UpdateSaveNormalShops(std::vector(8, NormalShop{.ShopId = number}));
     },
     [] {
         const auto& slots = Data().GetSystem<ShopSystem>().GetNormalShopList(RefreshType::Auto, false);
         if (slots.front().IsCanBuy) return 0;
         return slots.front().ShopId == slots.back().ShopId ? slots.front().ShopId : -1;
     }},
};

/// What the doomed process shares with the test.
struct Ledger {
    std::atomic<int> writesBegun;
    std::atomic<int> finished[std::size(kSaved)];
};

class SoakKills : public support::SandboxTest {
protected:
    void SetUp() override {
        void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        m_ledger = new (memory) Ledger{};
    }

    ~SoakKills() override { munmap(m_ledger, sizeof(Ledger)); }

    /// Counts every saved thing up, in turn. Returns only when the test itself has died.
    void SaveUntilKilled(pid_t test) noexcept {
        while (getppid() == test) {
            const engine::Run run(m_settings);
            Data().Init();
            for (int write = 0; write < kWritesInARun; ++write) {
                const std::size_t index = m_ledger->writesBegun++ % std::size(kSaved);
                kSaved[index].write(m_ledger->finished[index] + 1);
                ++m_ledger->finished[index];
            }
        }
    }

    void KillWhileSaving(int afterWrites, int microseconds) {
        m_ledger->writesBegun = 0;
        const pid_t test = getpid();
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveUntilKilled(test);
            _exit(1);
        }
        while (m_ledger->writesBegun < afterWrites) {
            ASSERT_EQ(waitpid(saver, nullptr, WNOHANG), 0) << "it ended by itself";
            usleep(50);
        }
        usleep(microseconds);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    }

    void ExpectEachOldOrNew() {
        const engine::Run run(m_settings);
        Data().Init();
        for (std::size_t index = 0; index < std::size(kSaved); ++index) {
            const int found = kSaved[index].read();
            const int old = m_ledger->finished[index].exchange(found);
            EXPECT_TRUE(found == old || found == old + 1) << kSaved[index].name << " is " << found << ", not " << old;
            m_savedLastMoment += found == old + 1;
        }
        // A damaged file is set aside with a warning, and would pass for a value that was never written.
        EXPECT_EQ(TakeLog(engine::LogLevel::Warning), std::vector<std::string>());
        EXPECT_EQ(TakeLog(engine::LogLevel::Error), std::vector<std::string>());
    }

    Ledger* m_ledger = nullptr;
    int m_savedLastMoment = 0;
};

TEST_F(SoakKills, EveryNextStartFindsEachValueOldOrNew) {
    for (const std::uint32_t round : Rounds(15)) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Dice dice(round);
        const bool isFirst = round % kKillsInAFolder == 0;
        if (isFirst) {
            std::filesystem::remove_all(m_dataDir.Path());
            for (auto& number : m_ledger->finished) number = 0;
        }
        const int writes = isFirst ? 0 : 1 + dice.Below(kMostWrites);
        ASSERT_NO_FATAL_FAILURE(KillWhileSaving(writes, dice.Below((isFirst ? 10 : 1) * kMostMicroseconds)));
        ExpectEachOldOrNew();
        PrintFigure("kills", 1);
    }
    PrintFigure("kills_that_left_the_new_value", m_savedLastMoment);
}

}  // namespace
}  // namespace soak
