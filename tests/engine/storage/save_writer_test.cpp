#include "engine/storage/save_writer.h"

#include <filesystem>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SaveWriterThreads = support::EngineTest;

TEST_F(SaveWriterThreads, WritesArePlacedInTheirOrderAndAFailedOneLeavesTheOldFile) {
    const std::string path = m_dataDir.Path() + "/a/save.json";
    const std::string stuck = m_dataDir.Write("stuck.json", "old");
    std::filesystem::create_symlink("/dev/full", stuck + ".tmp");

    SaveWriter writer;
    for (const char* bytes : {"1", "2", "3"}) writer.Write(path, bytes, bytes[0]);
    writer.Write(stuck, "new", 4);
    writer.Flush();
    EXPECT_EQ(ReadFile(path), "3");
    EXPECT_EQ(ReadFile(stuck), "old");
    EXPECT_EQ(Logged("Cannot write"), 1);
    std::vector<std::uint64_t> units;
    for (const auto& placed : writer.TakePlaced()) units.push_back(placed.unit);
    EXPECT_EQ(units, (std::vector<std::uint64_t>{'1', '2', '3'}));
    EXPECT_TRUE(writer.TakePlaced().empty());

    std::filesystem::remove(path);
    writer.Flush();
    EXPECT_EQ(Logged("Cannot"), 1) << "a file that is gone needs no flush";
}

TEST_F(SaveWriterThreads, EndingWaitsForTheDiskAndKeepsEveryLastWrite) {
    constexpr int kFiles = 5;
    constexpr int kRounds = 40;
    const auto pathOf = [this](int file) { return fmt::format("{}/{}.json", m_dataDir.Path(), file); };
    {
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
