/*
 * Covers the engine's basic parts: tracked references and callbacks, events, state that lasts for
 * one run, the clock, file writing and reading, and the parsing of numbers and enum names. Tests
 * on Core have a running engine, whose frames they advance with Step or Wait and whose log they
 * can count. The Files, Text and EnumNames tests need no engine. Several file tests use Linux
 * devices, links and pipes to make a system call fail on purpose.
 */
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/text.h"
#include "engine/core/wall_clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Values count on from the last explicit one as in a plain enum: First is 0 and Farther 2001.
NAMED_ENUM(Sample, Not = -1, First, Far = 2000, Farther);

struct Counter : Tracked {
    void Count() { ++calls; }
    void CountTwice() { calls += 2; }

    int calls = 0;
};

using Core = support::EngineTest;

TEST_F(Core, AReferenceStaysNullWhenItsSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> reference = first.get();
    first.reset();
    // The new object may land where the first one was, and the old reference must not take it for
    // its own.
    const Counter second;

    EXPECT_FALSE(reference);
    EXPECT_THROW(reference->Count(), std::logic_error);
}

TEST_F(Core, ADroppedOwnerIsCalledUntilTheFrameEnds) {
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    const Callback<> callback = owner->Bind([&] { ++calls; });

    DropAtFrameEnd(std::move(owner));
    callback();
    Step();
    // The owner is gone by now, so the call does nothing and does not throw.
    callback();

    EXPECT_EQ(calls, 1);
}

TEST_F(Core, AListenerIsKnownByMethodAndOwner) {
    Counter a;
    Counter b;
    Event<> event;
    EXPECT_TRUE(event.Add(a.Bind(&Counter::Count)));
    EXPECT_FALSE(event.Add(a.Bind(&Counter::Count)));
    EXPECT_TRUE(event.Add(a.Bind(&Counter::CountTwice)));
    EXPECT_TRUE(event.Add(b.Bind(&Counter::Count)));
    // Each Bind makes a new callback, yet it equals the earlier one by owner and method. With
    // Count removed, a gets its 2 from CountTwice alone.
    EXPECT_TRUE(event.Remove(a.Bind(&Counter::Count)));

    event.Raise();

    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(Core, ARaiseKeepsItsListThroughChangesAndExceptions) {
    Counter removed;
    Counter added;
    Event<> event;
    // The first raise works on the list as it was at its start: the removed listener is still
    // called, the added one not yet. The second raise has them the other way round. The exception
    // is logged both times and does not stop the listeners behind it.
    event.Add(Unowned([&] {
        event.Remove(removed.Bind(&Counter::Count));
        event.Add(added.Bind(&Counter::Count));
        throw std::runtime_error("oops");
    }));
    event.Add(removed.Bind(&Counter::Count));

    event.Raise();
    EXPECT_EQ(std::pair(removed.calls, added.calls), std::pair(1, 0));
    event.Raise();
    EXPECT_EQ(std::pair(removed.calls, added.calls), std::pair(1, 1));
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 2U);

    // A FatalError is the exception to this and leaves the callback.
    EXPECT_THROW(Callback<>([] { throw FatalError("no table", "没有表"); })(), FatalError);
}

TEST_F(Core, ARestartDropsStaticStateAndReplaysTheSeed) {
    RunLocal<Counter>().Count();
    // The number can only come again if just as many were drawn before it in both runs.
    const int drawn = Random::Range(0, 1'000'000);

    Restart();

    EXPECT_EQ(RunLocal<Counter>().calls, 0);
    EXPECT_EQ(Random::Range(0, 1'000'000), drawn);
}

TEST_F(Core, ASetClockRunsWithTheFrames) {
    WallClock::Set(DateTime{2027, 1, 3, 23, 59, 58}.ToUnixSeconds());
    // 23:59:58 and three seconds make 00:00:01 of the next day.
    Wait(3);

    EXPECT_EQ(WallClock::Now(), (DateTime{2027, 1, 4, 0, 0, 1}));
    EXPECT_FALSE((DateTime{2027, 2, 29}.IsValid()));
}

TEST_F(Core, AFailedWriteLeavesTheOldFile) {
    const std::string path = m_dataDir.Write("save.json", "old");
    // Writing to /dev/full always fails for lack of space. The new content goes to the temporary
    // name first, so the failure strikes before the old file is touched.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");

    EXPECT_FALSE(WriteFileAtomically(path, "new"));

    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Logged("Cannot write"), 1);
    // This works because the failed attempt took the link away.
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
}

TEST_F(Core, AWriteTakesOnlyAPlainFileOfItsOwnForItsTemporaryOne) {
    const std::string path = m_dataDir.Path() + "/save.json";
    const std::string elsewhere = m_dataDir.Write("elsewhere.json", "elsewhere");
    int reader = -1;
    // What a crash, a second copy or a tampered folder can leave under the temporary name. The pipe has a reader, so
    // that a write which opens it does not wait for ever.
    const std::pair<const char*, std::function<void(const std::string&)>> leftovers[] = {
        {"a pipe",
         [&reader](const std::string& temporary) {
             mkfifo(temporary.c_str(), 0600);
             // O_NONBLOCK lets the open return although nobody writes to the pipe yet.
             reader = open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         }},
        {"a link out of the folder",
         [&elsewhere](const std::string& temporary) { std::filesystem::create_symlink(elsewhere, temporary); }},
    };
    for (const auto& [leftover, make] : leftovers) {
        m_dataDir.Write("save.json", "old");
        make(path + ".tmp");

        // The first attempt refuses the leftover but clears it away, so that the second succeeds.
        // That makes one log entry for each of the two leftovers.
        EXPECT_FALSE(ReplaceFile(path, "new")) << leftover;
        EXPECT_TRUE(ReplaceFile(path, "new")) << leftover;
        // symlink_status does not follow links, so a link moved into place would be noticed.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << leftover;
        EXPECT_EQ(ReadFile(path), "new") << leftover;
    }
    close(reader);
    EXPECT_EQ(ReadFile(elsewhere), "elsewhere");
    EXPECT_EQ(Logged("Cannot write"), 2);
}

TEST_F(Core, AFileThatCannotBeFlushedIsLogged) {
    const std::string device = m_dataDir.Path() + "/device";
    // /dev/null can be opened but not flushed. A missing file, below, has nothing to flush and
    // counts as success.
    std::filesystem::create_symlink("/dev/null", device);

    EXPECT_FALSE(SyncFile(device));
    EXPECT_EQ(Logged("Cannot flush"), 1);
    EXPECT_TRUE(SyncFile(m_dataDir.Path() + "/missing"));
}

TEST(Files, AReadThatSignalsKeepCuttingShortEndsWithWhatCameThrough) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
    const File reader(fdopen(ends[0], "rb"));
    // Two bytes for a buffer of four: as the writing end stays open, the reader waits for more and
    // does not meet the end of the file.
    ASSERT_EQ(write(ends[1], "ab", 2), 2);
    // Without SA_RESTART, each signal cuts the waiting read short.
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};
    struct sigaction before {};
    // The handler must be in place before the first signal and until the thread has ended, as
    // SIGUSR1 would otherwise end the process.
    sigaction(SIGUSR1, &interrupt, &before);
    std::atomic<bool> isDone = false;
    std::thread signals([&isDone, reading = pthread_self()] {
        // One signal could come before the read has begun to wait, so they are repeated until it
        // returns.
        while (!isDone) {
            pthread_kill(reading, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    std::array<char, 4> buffer{};
    std::error_code error;
    EXPECT_EQ(ReadFully(reader.get(), buffer, error), 2U);
    isDone = true;
    signals.join();
    sigaction(SIGUSR1, &before, nullptr);
    close(ends[1]);
    EXPECT_EQ(std::string_view(buffer.data(), 2), "ab");
    EXPECT_EQ(error, std::errc::interrupted);
    // An interruption says nothing about the file itself, so it counts as passing.
    EXPECT_EQ(FaultOf(error), FileFault::kPassing);
}

TEST(Text, NumbersAreParsedWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" -7 "), -7);
    EXPECT_EQ(ParseInt("+7"), 7);
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* text : {"", "12a", "+-1", "2147483648", "1.5"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(EnumNames, FollowExplicitValues) {
    EXPECT_EQ(EnumName(Sample::First), "First");
    EXPECT_EQ(EnumName(static_cast<Sample>(2001)), "Farther");
    EXPECT_EQ(EnumName(static_cast<Sample>(5)), "");
    EXPECT_EQ(ParseEnum<Sample>("Not"), Sample::Not);
    // The start of a name, here of Far and Farther, is not enough.
    EXPECT_FALSE(ParseEnum<Sample>("Fa"));
}

}  // namespace
}  // namespace engine
