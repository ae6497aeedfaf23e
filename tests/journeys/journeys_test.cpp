/*
 * Plays each .drive script in MORVAT_JOURNEY_DIR as a test case of its own, so a new script needs
 * no code here.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "support/driver_test.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Scripts() {
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(MORVAT_JOURNEY_DIR)) {
        if (entry.path().extension() == ".drive") scripts.push_back(entry.path());
    }
    return scripts;
}

class Journey : public support::DriverTest, public testing::WithParamInterface<fs::path> {};

TEST_P(Journey, Plays) {
    m_isNewPlayer = GetParam().stem() == "first_run";
    Play(engine::ReadFile(GetParam()).value());
}

// gtest takes only letters, digits and underscores in a case's name, so script file names are
// bound to these.
INSTANTIATE_TEST_SUITE_P(Scripts, Journey, testing::ValuesIn(Scripts()),
                         [](const auto& script) { return script.param.stem().string(); });

}  // namespace
