#include "engine/storage/save_writer.h"

#include <atomic>
#include <filesystem>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SaveWriterThreads = support::EngineTest;

TEST_F(SaveWriterThreads, TheLastWriteOfAPathLandsAndAFailedOneIsLoggedAndNotReported) {
    const std::string path = m_dataDir.Path() + "/a/save.json";
    const std::string stuck = m_dataDir.Write("stuck.json", "old");
    std::filesystem::create_symlink("/dev/full", stuck + ".tmp");
    std::atomic<int> landed = 0;
    const auto count = [&landed] { ++landed; };

    SaveWriter writer;
    for (const char* bytes : {"1", "2", "3"}) writer.Write(path, bytes, count);
    writer.Write(stuck, "new", count);
    writer.Flush();

    EXPECT_EQ(ReadFile(path), "3");
    EXPECT_EQ(ReadFile(stuck), "old");
    EXPECT_EQ(Logged("Cannot write"), 1);
    EXPECT_GE(landed, 1);
    EXPECT_LE(landed, 3) << "the failed write is not reported";
}

TEST_F(SaveWriterThreads, EndingFinishesEveryWriteThatWasAskedFor) {
    constexpr int kFiles = 50;
    {
        SaveWriter writer;
        for (int file = 0; file < kFiles; ++file) {
            writer.Write(fmt::format("{}/{}.json", m_dataDir.Path(), file), std::to_string(file));
        }
    }
    for (int file = 0; file < kFiles; ++file) {
        EXPECT_EQ(ReadFile(fmt::format("{}/{}.json", m_dataDir.Path(), file)), std::to_string(file));
    }
}

}  // namespace
}  // namespace engine
