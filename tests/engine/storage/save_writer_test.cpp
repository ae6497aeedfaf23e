/*
 * Checks SaveWriter against real files: writes go out in order, Flush waits until their outcome
 * can be seen, and TakePlaced hands over the units of those that succeeded. The failures are real
 * too: a link to /dev/full breaks one write, and a system call filter breaks flushing. The filter
 * cannot be taken off again, so its test runs in a process of its own.
 */
#include "engine/storage/save_writer.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/own_process.h"

namespace engine {
namespace {

using SaveWriterThreads = support::EngineTest;

/// From now on every flush to the disk of this process, and of the threads that it starts, fails as on a failing disk.
void FailEveryFlush() {
    // On fdatasync the jump falls through to the EIO answer; another number skips one instruction
    // and is allowed.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // An unprivileged process may install a filter only after setting no_new_privs. Exit code 2
    // tells a failed setup from a failed check.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::_Exit(2);
    }
}

TEST_F(SaveWriterThreads, WritesArePlacedInTheirOrderAndAFailedOneLeavesTheOldFile) {
    const std::string path = m_dataDir.Path() + "/a/save.json";
    const std::string stuck = m_dataDir.Write("stuck.json", "old");
    // Bytes written through this link fail for lack of space, so the old file is not replaced.
    std::filesystem::create_symlink("/dev/full", stuck + ".tmp");

    SaveWriter writer;
    for (const char* bytes : {"1", "2", "3"}) writer.Write(path, bytes, bytes[0]);
    writer.Write(stuck, "new", 4);
    writer.Flush();
    EXPECT_EQ(ReadFile(path), "3");
    EXPECT_EQ(ReadFile(stuck), "old");
    EXPECT_EQ(Logged("Cannot write"), 1);
    std::vector<std::uint64_t> units;
    // Each unit is a character code, and all three come back although only "3" is left in the
    // file; the failed unit 4 is absent.
    for (const auto& placed : writer.TakePlaced()) units.push_back(placed.unit);
    EXPECT_EQ(units, (std::vector<std::uint64_t>{'1', '2', '3'}));
    EXPECT_TRUE(writer.TakePlaced().empty());

    std::filesystem::remove(path);
    writer.Flush();
    EXPECT_EQ(Logged("Cannot"), 1) << "a file that is gone needs no flush";
}

TEST_F(SaveWriterThreads, AFileThatTheDiskDoesNotTakeIsNeverPlaced) {
    const std::string path = m_dataDir.Path() + "/save.json";
    // The store keeps a file's bytes until it is placed, since a power cut before the flush could still cost it.
    support::ExpectCleanEndOfOwnProcess([&path] {
        // The filter must be in place before the writer exists, since only threads started later
        // inherit it.
        FailEveryFlush();
        SaveWriter writer;
        writer.Write(path, "new", 1);
        writer.Flush();
        std::_Exit(ReadFile(path) == "new" && writer.TakePlaced().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}

TEST_F(SaveWriterThreads, EndingWaitsForTheDiskAndKeepsEveryLastWrite) {
    constexpr int kFiles = 5;
    constexpr int kRounds = 40;
    const auto pathOf = [this](int file) { return fmt::format("{}/{}.json", m_dataDir.Path(), file); };
    {
        // Rounds 0, 10, 20 and 30 flush; rounds 31 to 39 are left to the destructor at the end of
        // this scope.
        SaveWriter writer;
        for (int round = 0; round < kRounds; ++round) {
            for (int file = 0; file < kFiles; ++file) writer.Write(pathOf(file), std::to_string(round), round);
            if (round % 10 == 0) writer.Flush();
        }
    }
    for (int file = 0; file < kFiles; ++file) EXPECT_EQ(ReadFile(pathOf(file)), std::to_string(kRounds - 1));
    EXPECT_EQ(Logged("Cannot"), 0);
}

}  // namespace
}  // namespace engine
