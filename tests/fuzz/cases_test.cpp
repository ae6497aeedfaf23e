/*
 * Runs every saved case through its fuzz target as an ordinary test, one test per target, and
 * expects no exception to escape or be recorded by the rig.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "fuzz/rig.h"
#include "fuzz/targets.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzCases : public testing::TestWithParam<Target> {};

TEST_P(FuzzCases, DoNoHarm) {
    const fs::path folder = fs::path(MORVAT_PROJECT_DIR) / "tests/fuzz/cases" / GetParam().name;
    // An empty folder would let the loop pass without checking anything.
    ASSERT_FALSE(fs::is_empty(folder));
    // One rig serves all cases of a target, so state left by one file can affect the next.
    Rig rig;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file.filename());
        EXPECT_NO_THROW(GetParam().run(rig, engine::ReadFile(file).value()));
        EXPECT_NO_THROW(rig.RequireNoException());
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
