/*
 * Checks how resource and version tables are read, compared and saved, how a download size is
 * worded, and which folders a platform uses. Each test feeds literal tables, sizes or settings in
 * and compares exact results. Tests that change m_settings call Restart() before they use the
 * code, so that a new run starts with the changed values.
 */
#include "online/hotupdate/hotfix_tables.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/files.h"
#include "online/hotupdate/hot_fix_manager.h"
#include "online/packing/md5_manager.h"
#include "online/packing/version_handle.h"
#include "support/engine_test.h"

namespace {

using namespace proDrav;
using namespace proDrav::hotupdate;
using engine::Platform;

using HotfixTablesTest = support::EngineTest;

TEST_F(HotfixTablesTest, OneNameThatIsNoPlainFileNameSpoilsTheTable) {
    const auto tableWith = [](const std::string& name) {
        return ParseResTable(R"([{"Name":"Good","Md5":"00","Size":1},{"Name":)" + name + "}]");
    };
    EXPECT_TRUE(tableWith(R"("泡泡 v1.2")"));
    // After JSON unescaping the last two names hold a backslash and a NUL. One such row makes the
    // whole result false, although the row before it is good.
    for (const char* name : {R"("")", "null", "7", R"("..")", R"("../x")", R"("/x")", R"("a\\b")", R"("a\u0000b")"}) {
        EXPECT_FALSE(tableWith(name)) << name;
    }
}

TEST_F(HotfixTablesTest, TheDifferenceHoldsNewAndChangedRowsAndItsSizeNeverWraps) {
    const ResTable local = {{"Same", "aa", 1}, {"Case", "ab", 2}, {"Dropped", "ac", 4}};
    // Rows are matched by name and compared by Md5, letter case included. Same stays out although
    // its size went from 1 to 16, Case is in because ab is not AB, and the total is 8 + 32 = 40.
    const ResTable server = {{"New", "aa", 8}, {"Same", "aa", 16}, {"Case", "AB", 32}};

    EXPECT_EQ(Difference(server, local), (ResTable{server[0], server[2]}));
    EXPECT_EQ(TotalSize(Difference(server, local)), 40);
    // INT_MAX - 5 + 9 would pass the largest int by 4, so the total stops at INT_MAX.
    EXPECT_EQ(TotalSize({{"A", "", INT_MAX}, {"B", "", -5}, {"C", "", 9}}), INT_MAX);
}

TEST_F(HotfixTablesTest, TheSizeTextIsTrueToTheBytes) {
    // Sizes count units of 128 bytes: 8 make a KB and 8192 an MB. 8191 / 8 is cut to 1023KB, but
    // 4194303 / 8192 rounds up to 512.0MB, and one unit more switches to GB.
    const std::pair<int, const char*> cases[] = {{0, "0KB"},
                                                 {8191, "1023KB"},
                                                 {10 * 8192, "本次更新共需要更新内容：10.0MB"},
                                                 {4194303, "本次更新共需要更新内容：512.0MB"},
                                                 {4194304, "0.50GB"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(SizeText(size), text);
    // These 307073 bytes are 2399 units and one byte. The begun unit counts in full, so 2400 / 8
    // gives 300KB; dropping it would give 299KB.
    EXPECT_EQ(SizeText(HotfixResData::Describing("A", std::string(300 * 1024 - 127, 'x')).Size), "300KB");
}

TEST_F(HotfixTablesTest, SavingAVersionReplacesOnlyTheFirstLine) {
    m_settings.streamingDir = m_dataDir.Path() + "/new";
    Restart();
    const std::string path = m_settings.streamingDir + "/Version.txt";
    const std::string line = "\xEF\xBB\xBF{\"proName\":\"Morvat\",\"Version\":3}";

    ASSERT_TRUE(VersionHandle::SaveVersion(3, "Morvat"));
    EXPECT_EQ(engine::ReadFile(path), line);

    // The old first line is longer than the new one, so a plain overwrite from the start would
    // leave its tail in front of the remark.
    m_dataDir.Write("new/Version.txt", TableFile("{\"proName\":\"A much longer name\",\"Version\":2}\r\nremark"));
    ASSERT_TRUE(VersionHandle::SaveVersion(3, "Morvat"));
    EXPECT_EQ(engine::ReadFile(path), line + "\r\nremark");
    EXPECT_EQ(ParseVersion(TableText(line + "\r\nremark")), 3);

    EXPECT_EQ(MD5Manager::BuildFileMd5(m_dataDir.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(HotfixTablesTest, EachPlatformHasItsFolders) {
    m_settings.streamingDir = "/app";
    const std::string data = m_dataDir.Path();
    // The columns are persistent read, persistent write and streaming read. The write path never
    // has a file prefix, and Windows has none in any column.
    const std::pair<Platform, std::vector<std::optional<std::string>>> cases[] = {
        {Platform::Android, {"file:///" + data + "/Android/", data + "/Android/", "file:///app/Android/"}},
        {Platform::IPhonePlayer, {"file://" + data + "/IOS/", data + "/IOS/", "file:///app/IOS/"}},
        {Platform::OSXEditor, {"file://" + data + "/OSX/", data + "/OSX/", "file:///app/OSX/"}},
        {Platform::WindowsPlayer, {data + "/Windows/", data + "/Windows/", "/app/Windows/"}},
        {Platform::LinuxPlayer, {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& [platform, folders] : cases) {
        m_settings.platform = platform;
        Restart();
        EXPECT_THAT(folders, testing::ElementsAre(HotFixManager::GetReadPersistentABPath(),
                                                  HotFixManager::GetWritePersistentABPath(),
                                                  HotFixManager::GetReadStreamingABPath()));
    }
}

}  // namespace
