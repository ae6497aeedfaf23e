#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "drive/driver.h"
#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"
#include "engine/core/wall_clock.h"
#include "engine/host/run.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_store.h"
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

/// The move of the game's start, before the first of the session; its quit is the move after the last.
constexpr int kStartMove = -1;
/// What the last finished move is before the game has started.
constexpr int kNoMove = -2;

/// What the playing process shares with the test.
struct Ledger {
    /// The move under way, and the last one that finished. They are equal between two moves.
    std::atomic<int> move;
    std::atomic<int> finished;
    std::atomic<bool> isDone;
    /// Filled in by the first, unharmed play: how long each move took, the moves after which the data folder
    /// was no longer as before, and the move of the quit.
    int microseconds[kMostMoves];
    int savingMoves[kMostMoves];
    int savingMoveCount;
    int quitMove;
};

/// Every stored preference and record file, as a start finds them.
using State = std::map<std::string, std::string>;

/// What a kill left, and the moves of the ledger when it landed.
struct Killed {
    State state;
    int move;
    int finished;
};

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

    /// Plays the session in a copy of the starting folder, and keeps a copy of the folder after the start and after
    /// each move that changed it when `snapshots` is given. In a process of its own, which it ends.
    [[noreturn]] void Play(const std::string& folder, const std::string& snapshots) noexcept {
        int status = 0;
        try {
            fs::current_path(folder);
            engine::RunSettings settings = m_settings;
            settings.dataDir = folder;
            std::ostringstream output;
            std::optional<drive::Driver> driver(std::in_place, settings, output);
            engine::WallClock::Set(support::kFirstDate.ToUnixSeconds());
            std::string seen = snapshots.empty() ? "" : Settle(folder);
            if (!snapshots.empty()) CopyFiles(folder, fmt::format("{}/{}", snapshots, kStartMove));
            m_ledger->finished = kStartMove;
            int move = 0;
            const auto play = [&](const auto& action) {
                m_ledger->move = move;
                const Clock::time_point begun = Clock::now();
                action();
                if (!snapshots.empty()) {
                    m_ledger->microseconds[move] = static_cast<int>(
                        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count());
                    if (std::string now = Settle(folder); now != seen) {
                        seen = std::move(now);
                        CopyFiles(folder, fmt::format("{}/{}", snapshots, move));
                        m_ledger->savingMoves[m_ledger->savingMoveCount++] = move;
                    }
                }
                m_ledger->finished = move;
                if (++move == kMostMoves) throw std::runtime_error("the session has too many moves");
            };
            for (const std::string_view line : kSession) {
                const std::string_view command = line.substr(0, line.find(' '));
                const std::string argument(line.substr(command.size() + 1));
                if (command == "wait") {
                    for (int frame = 0; frame < std::stof(argument) * engine::Time::kFramesPerSecond; ++frame) {
                        play([&] { driver->Step(); });
                    }
                } else if (command == "until") {
                    for (int frame = 0;; ++frame) {
                        try {
                            driver->Play("until " + argument + " 0");
                            break;
                        } catch (const drive::CommandFailed&) {
                            if (frame > kMostWaitSeconds * engine::Time::kFramesPerSecond) throw;
                        }
                        play([&] { driver->Step(); });
                    }
                } else {
                    play([&] { driver->Play(std::string(line)); });
                }
            }
            m_ledger->quitMove = move;
            m_ledger->move = move;
            driver.reset();
            m_ledger->finished = move;
        } catch (const std::exception& error) {
            fmt::print(stderr, "The session stopped: {}\n", error.what());
            status = 1;
        }
        m_ledger->isDone = true;
        _exit(status);
    }

    /// Saves what a quit here would, so that the folder holds what the moves so far have saved even where the
    /// frames held some of it back, and returns its look.
    static std::string Settle(const std::string& folder) {
        if (engine::PrefsStore* store = engine::MadeRunLocal<engine::PrefsStore>()) store->Commit();
        return Look(folder);
    }

    /// Plays the session unharmed and takes the state after the start and after each move that saved something.
    void PlayUnharmed() {
        const std::string folder = Copy("unharmed");
        const std::string snapshots = m_dataDir.Path() + "/snapshots";
        fs::create_directories(snapshots);
        m_ledger->move = kStartMove;
        m_ledger->finished = kNoMove;
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) Play(folder, snapshots);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session did not play through";
        ASSERT_GT(m_ledger->savingMoveCount, 0);

        m_states[kNoMove] = ReadState(Copy("before"));
        for (const auto& entry : fs::directory_iterator(snapshots)) {
            m_states[std::stoi(entry.path().filename().string())] = ReadState(entry.path());
        }
        m_finalState = ReadState(folder);
        m_states[m_ledger->quitMove] = m_finalState;
    }

    /// Plays the session in a fresh copy and kills it during `move`, so many microseconds after it began; or at a
    /// moment so long after the start when `move` is negative.
    Killed PlayKilled(int move, int microseconds) {
        const std::string folder = Copy("killed");
        m_ledger->move = kStartMove;
        m_ledger->finished = kNoMove;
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
        return {ReadState(folder), m_ledger->move, m_ledger->finished};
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

    /// The state after `move`: that after the last move up to it that saved.
    const State& After(int move) const { return std::prev(m_states.upper_bound(move))->second; }

    /// A kill between two moves must leave what a quit there would, and one within a move that or what a quit after
    /// it would. An older state is a step the player finished and lost.
    void ExpectLeftByAQuit(const Killed& killed) {
        const State& finished = After(killed.finished);
        const State& underWay = After(killed.move);
        if (killed.state == finished || killed.state == underWay) return;
        const std::pair<int, std::string> difference = Difference(killed.state, underWay);
        const auto older = std::ranges::find(m_states, killed.state, [](const auto& entry) { return entry.second; });
        ADD_FAILURE() << "killed in move " << killed.move << " after move " << killed.finished << ", which no quit "
                      << "leaves: " << difference.first << " entries differ from the state after it, where "
                      << difference.second
                      << (older == m_states.end() ? std::string()
                                                  : fmt::format("; it is the state after move {}", older->first));
    }

    Ledger* m_ledger = nullptr;
    std::string m_start;
    /// By the last move that they follow; the state before the game starts is that of `kNoMove`.
    std::map<int, State> m_states;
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
