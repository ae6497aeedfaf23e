/*
 * Gives a test its own record of the log and, when asked, its own resource folder. The hook fills
 * m_log as entries come in, the readers use it under the same mutex, and TearDown expects no
 * exception to be left in it. The resource folder stays empty until the first AddResource fills it
 * with links.
 */
#include "support/sandbox_test.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/run_local.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// Makes real folders and links only the files, so a file can be replaced in the copy while the one
// it points to stays as it is. The folder `to` may exist already, as the top one does.
void LinkTree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path twin = to / entry.path().filename();
        if (entry.is_directory()) {
            LinkTree(entry.path(), twin);
        } else {
            fs::create_symlink(entry.path(), twin);
        }
    }
}

}  // namespace

using namespace engine;

SandboxTest::SandboxTest()
    : m_logHook([this](LogLevel level, std::string_view message) {
          const std::scoped_lock lock(m_logMutex);
          m_log.emplace_back(level, message);
      }) {
    SetLogEcho(LogLevel::Warning);
}

void SandboxTest::TearDown() { EXPECT_EQ(TakeLog(LogLevel::Exception), std::vector<std::string>()); }

int SandboxTest::Logged(std::string_view text) {
    const std::scoped_lock lock(m_logMutex);
    return static_cast<int>(
        std::ranges::count_if(m_log, [&](const auto& entry) { return entry.second.find(text) != std::string::npos; }));
}

std::vector<std::string> SandboxTest::TakeLog(LogLevel level) {
    const std::scoped_lock lock(m_logMutex);
    std::vector<std::string> taken;
    for (const auto& entry : m_log) {
        if (entry.first == level) taken.push_back(entry.second);
    }
    std::erase_if(m_log, [&](const auto& entry) { return entry.first == level; });
    return taken;
}

void SandboxTest::AddResource(std::string_view file, std::string_view bytes) {
    // True only at the first call; later files go into the same tree.
    if (m_settings.resourceDir != m_resourceDir.Path()) {
        LinkTree(m_settings.resourceDir, m_resourceDir.Path());
        // Also for a run that is under way.
        RunLocal<RunSettings>().resourceDir = m_settings.resourceDir = m_resourceDir.Path();
    }
    // A rename replaces a link instead of writing through it.
    ASSERT_TRUE(WriteFileAtomically(m_resourceDir.Path() + "/" + std::string(file), bytes));
}

}  // namespace support
