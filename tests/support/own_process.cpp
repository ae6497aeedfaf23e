/*
 * Runs a body in a child process and expects it to exit with code 0.
 */
#include "support/own_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace support {

void ExpectCleanEndOfOwnProcess(const std::function<void()>& body) {
    const TempDir childFolders;
    const std::string ownFolders = std::filesystem::temp_directory_path();
    // The child inherits this, so its temporary folders land in `childFolders`.
    setenv("TMPDIR", childFolders.Path().c_str(), 1);
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // This style starts the test binary anew instead of only forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(body(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    setenv("TMPDIR", ownFolders.c_str(), 1);
}

}  // namespace support
