#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "drive/driver.h"
#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/core/wall_clock.h"
#include "engine/host/run.h"
#include "engine/storage/prefs.h"
#include "soak/dice.h"
#include "soak/rounds.h"
#include "support/sandbox_test.h"
#include "support/tutorial.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A first run of a player who is given diamonds, tickets and fragments: the lobby, a role upgrade, two purchases, a
/// paid refresh, the infinite shop, a single draw, ten draws for tickets and for diamonds, and a Standard match
/// with both settlement screens. Each line is a move; `wait` and `until` are a move for each frame.
constexpr const char* kSession[] = {
    "tap PanelStart/Button",
    "until PanelMain",
    "wait 0.5",
    "key P",
    "key P",
    "key P",
    "tap PanelMain/BtnRole",
    "wait 0.5",
    "tap BtnUpgread",
    "wait 0.5",
    "tap BtnRoleUp",
    "wait 0.5",
    "tap PanelCharacter/BtnBack",
    "wait 0.5",
    "tap PanelMain/BtnShop",
    "wait 0.5",
    "tap NodeNormalItem[1]",
    "tap PanelShop/BtnBuy",
    "wait 0.5",
    "tap NodeNormalItem[2]",
    "tap PanelShop/BtnBuy",
    "wait 0.5",
    "tap PanelShop/BtnRef",
    "wait 0.5",
    "tap PanelShop/NodeInfinite",
    "tap PanelShop/BtnBuy",
    "until PanelReward",
    "wait 1.5",
    "tap PanelReward/BtnSure",
    "wait 0.5",
    "tap PanelShop/BtnClose",
    "wait 0.5",
    "tap PanelMain/BtnEgg",
    "wait 0.5",
    "tap PanelEgg/BtnSingle",
    "until PanelReward",
    "wait 0.5",
    "tap PanelReward/BtnSure",
    "tap PanelEgg/BtnTen",
    "until PanelReward",
    "wait 2",
    "tap PanelReward/BtnSure",
    "tap PanelEgg/BtnSkin",
    "tap PanelEgg/BtnTen",
    "until PanelReward",
    "wait 2",
    "tap PanelReward/BtnSure",
    "tap PanelEgg/BtnBack",
    "wait 0.5",
    "tap PanelMain/BtnStandGame",
    "until PanelGame",
    "until PanelGameOver",
    "until PanelSettlementSection",
    "wait 3",
    "tap PanelSettlementSection/BtnClose",
    "wait 3",
    "tap PanelSettlementMsg/BtnSure",
    "until PanelMain",
    "wait 0.5",
};
constexpr float kMostWaitSeconds = 200;
constexpr int kMostMoves = 1 << 15;

/// What the playing process shares with the test.
struct Ledger {
    /// The move under way.
    std::atomic<int> move;
    std::atomic<bool> isDone;
    /// Filled in by the first, unharmed play: how long each move took, and the moves after which the data folder
    /// was no longer as before.
    int microseconds[kMostMoves];
    int savingMoves[kMostMoves];
    int savingMoveCount;
};

/// Every stored preference and record file, as a start finds them.
using State = std::map<std::string, std::string>;

/// The names, sizes and times of the files in a folder, which every save changes. The save writer replaces files
/// while the game goes on, so one may be gone by the time it is looked at.
std::string Look(const std::string& folder) {
    std::ostringstream look;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::error_code gone;
        const std::uintmax_t size = entry.file_size(gone);
        const auto time = entry.last_write_time(gone);
        if (!gone && entry.is_regular_file(gone)) {
            look << entry.path().filename().string() << ' ' << size << ' ' << time.time_since_epoch().count() << '\n';
        }
    }
    return look.str();
}

/// The files of a folder as they are at this moment, which is what a kill would leave there.
void CopyFiles(const std::string& folder, const std::string& copy) {
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::error_code gone;
        if (entry.is_regular_file(gone)) fs::copy_file(entry.path(), copy / entry.path().filename(), gone);
    }
}

/// How many entries of two states differ, and the first of them.
std::pair<int, std::string> Difference(const State& found, const State& expected) {
    State all = found;
    all.insert(expected.begin(), expected.end());
    std::pair<int, std::string> difference;
    for (const auto& [name, value] : all) {
        const auto a = found.find(name);
        const auto b = expected.find(name);
        if (a != found.end() && b != expected.end() && a->second == b->second) continue;
        if (difference.first++ == 0) {
            difference.second = fmt::format("{} is {} instead of {}", name, a == found.end() ? "missing" : a->second,
                                            b == expected.end() ? "missing" : b->second);
        }
    }
    return difference;
}

class SoakKilledSteps : public support::SandboxTest {
protected:
    void SetUp() override {
        void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        m_ledger = new (memory) Ledger{};
        m_start = m_dataDir.Path() + "/start";
        fs::create_directories(m_start);
        {
            engine::RunSettings settings = m_settings;
            settings.dataDir = m_start;
            const engine::Run run(settings);
            support::FinishTutorial();
            engine::Prefs::SetInt("SignDay", 30007);
            engine::Prefs::SetInt("MyParameter1", 2000);
            engine::Prefs::SetInt("EggTick", 20);
        }
        engine::WriteFileAtomically(m_start + "/UserIdRoleAttribute_1000.json",
                                    R"({"ID":1000,"CurLevel":0,"CurDebris":50})");
    }

    ~SoakKilledSteps() override { munmap(m_ledger, sizeof(Ledger)); }

    /// Plays the session in a copy of the starting folder, and keeps a copy of the folder after each move that
    /// changed it when `snapshots` is given. In a process of its own, which it ends.
    [[noreturn]] void Play(const std::string& folder, const std::string& snapshots) noexcept {
        int status = 0;
        try {
            fs::current_path(folder);
            engine::RunSettings settings = m_settings;
            settings.dataDir = folder;
            std::ostringstream output;
            drive::Driver driver(settings, output);
            engine::WallClock::Set(support::kFirstDate.ToUnixSeconds());
            std::string seen = Look(folder);
            int move = 0;
            const auto play = [&](const auto& action) {
                m_ledger->move = move;
                const Clock::time_point begun = Clock::now();
                action();
                if (snapshots.empty()) return ++move, void();
                m_ledger->microseconds[move] = static_cast<int>(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count());
                if (std::string now = Look(folder); now != seen) {
                    seen = std::move(now);
                    CopyFiles(folder, fmt::format("{}/{}", snapshots, move));
                    m_ledger->savingMoves[m_ledger->savingMoveCount++] = move;
                }
                if (++move == kMostMoves) throw std::runtime_error("the session has too many moves");
            };
            for (const std::string_view line : kSession) {
                const std::string_view command = line.substr(0, line.find(' '));
                const std::string argument(line.substr(command.size() + 1));
                if (command == "wait") {
                    for (int frame = 0; frame < std::stof(argument) * engine::Time::kFramesPerSecond; ++frame) {
                        play([&] { driver.Step(); });
                    }
                } else if (command == "until") {
                    for (int frame = 0;; ++frame) {
                        try {
                            driver.Play("until " + argument + " 0");
                            break;
                        } catch (const drive::CommandFailed&) {
                            if (frame > kMostWaitSeconds * engine::Time::kFramesPerSecond) throw;
                        }
                        play([&] { driver.Step(); });
                    }
                } else {
                    play([&] { driver.Play(std::string(line)); });
                }
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "The session stopped: {}\n", error.what());
            status = 1;
        }
        m_ledger->isDone = true;
        _exit(status);
    }

    /// Plays the session unharmed and takes the state after each move that saved something.
    void PlayUnharmed() {
        const std::string folder = Copy("unharmed");
        const std::string snapshots = m_dataDir.Path() + "/snapshots";
        fs::create_directories(snapshots);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) Play(folder, snapshots);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session did not play through";
        ASSERT_GT(m_ledger->savingMoveCount, 0);

        m_states.insert(ReadState(Copy("before")));
        for (const auto& entry : fs::directory_iterator(snapshots)) m_states.insert(ReadState(entry.path()));
        m_finalState = ReadState(folder);
        m_states.insert(m_finalState);
    }

    /// Plays the session in a fresh copy and kills it during `move`, so many microseconds after it began; or at a
    /// moment so long after the start when `move` is negative.
    State PlayKilled(int move, int microseconds) {
        const std::string folder = Copy("killed");
        m_ledger->move = -1;
        m_ledger->isDone = false;
        const Clock::time_point started = Clock::now();
        const pid_t player = fork();
        if (player < 0) throw std::runtime_error("cannot fork");
        if (player == 0) Play(folder, "");
        while (m_ledger->move < move && !m_ledger->isDone) std::this_thread::yield();
        const Clock::time_point moment = (move < 0 ? started : Clock::now()) + std::chrono::microseconds(microseconds);
        while (Clock::now() < moment && !m_ledger->isDone) std::this_thread::yield();
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        m_killsInTime += WIFSIGNALED(status) ? 1 : 0;
        return ReadState(folder);
    }

    std::string Copy(const std::string& name) const {
        std::string folder = fmt::format("{}/{}", m_dataDir.Path(), name);
        fs::remove_all(folder);
        CopyFiles(m_start, folder);
        return folder;
    }

    /// What the next start finds: a store that is intact, and every save either done or undone by that start.
    State ReadState(const fs::path& folder) {
        const std::string store = (folder / "prefs.db").string();
        if (fs::exists(store)) {
            SQLite::Database database(store, SQLite::OPEN_READWRITE);
            EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok") << folder;
        }
        {
            engine::RunSettings settings = m_settings;
            settings.dataDir = folder.string();
            const engine::Run run(settings);
            engine::Prefs::Find("");
        }
        State state;
        SQLite::Database database(store, SQLite::OPEN_READONLY);
        SQLite::Statement prefs(database, "SELECT key, value FROM prefs");
        while (prefs.executeStep()) state["pref " + prefs.getColumn(0).getString()] = prefs.getColumn(1).getString();
        EXPECT_EQ(database.execAndGet("SELECT count(*) FROM files").getInt(), 0) << "the start left a save unfinished";
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file()) continue;
            // A kill in mid-write leaves a temporary file, which the next write of that record replaces.
            if (name.starts_with("prefs.db") || name.ends_with(".tmp")) continue;
            state["file " + name] = engine::ReadFile(entry.path().string()).value_or("unreadable");
        }
        EXPECT_EQ(TakeLog(engine::LogLevel::Warning), std::vector<std::string>());
        EXPECT_EQ(TakeLog(engine::LogLevel::Error), std::vector<std::string>());
        return state;
    }

    void ExpectLeftByAQuit(const State& found) {
        if (m_states.contains(found)) return;
        std::pair<int, std::string> nearest{INT_MAX, ""};
        for (const State& state : m_states) nearest = std::min(nearest, Difference(found, state));
        ADD_FAILURE() << "no quit leaves this: " << nearest.first << " entries differ from the nearest, where "
                      << nearest.second;
    }

    Ledger* m_ledger = nullptr;
    std::string m_start;
    std::set<State> m_states;
    State m_finalState;
    int m_killsInTime = 0;
};

TEST_F(SoakKilledSteps, EveryKillLeavesWhatAQuitBetweenTwoStepsWould) {
    ASSERT_NO_FATAL_FAILURE(PlayUnharmed());
    // The session went all the way: the role was upgraded and the match was paid.
    EXPECT_THAT(m_finalState["file UserIdRoleAttribute_1000.json"], testing::Not(testing::HasSubstr("\"CurLevel\":0")));
    EXPECT_TRUE(m_finalState.contains("pref CurPlayExp"));

    int total = 0;
    for (int move = 0; move < kMostMoves && m_ledger->microseconds[move] > 0; ++move) {
        total += m_ledger->microseconds[move];
    }
    for (const std::uint32_t round : Rounds(4)) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Dice dice(round);
        // Most kills fall into a move that saves, the others at any moment of the session.
        const int saving = m_ledger->savingMoves[round % m_ledger->savingMoveCount];
        const bool isAnyMoment = dice.OnceIn(3);
        const int move = isAnyMoment ? -1 : saving;
        const int microseconds = dice.Below(1 + (isAnyMoment ? total : 2 * m_ledger->microseconds[saving]));
        ExpectLeftByAQuit(PlayKilled(move, microseconds));
        PrintFigure("killed_steps", 1);
    }
    PrintFigure("killed_steps_in_time", m_killsInTime);
    PrintFigure("killed_steps_states", static_cast<std::int64_t>(m_states.size()));
}

}  // namespace
}  // namespace soak
