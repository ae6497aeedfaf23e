#include "engine/storage/short_folder_name.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

#include "engine/storage/derived_vfs.h"

namespace engine {
namespace {

/// Leaves room for a file's name and the suffixes that SQLite adds to it (the log's, a journal's) below its limit of
/// 512 bytes: a store in a folder of 495 bytes still opens by its own name, one in a folder of 496 does not. Up to here
/// the folder is named as it is, which needs no view of the process's descriptors.
constexpr std::size_t kLongestFolder = 480;

/// Takes an absolute name as it is given. Resolving it would bring back the long name behind the descriptor.
int KeepName(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
    const std::size_t length = std::strlen(name);
    if (name[0] != '/' || length >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

}  // namespace

ShortFolderName::ShortFolderName(const std::string& folder) : m_folder(folder) {
    if (folder.size() <= kLongestFolder) return;
    m_descriptor = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

ShortFolderName::~ShortFolderName() {
    if (m_descriptor >= 0) close(m_descriptor);
}

std::string ShortFolderName::Of(std::string_view name) const {
    // A folder that cannot be held keeps its long name, which SQLite refuses, and says so.
    if (m_descriptor < 0) return fmt::format("{}/{}", m_folder, name);
    return fmt::format("/proc/self/fd/{}/{}", m_descriptor, name);
}

const char* ShortFolderName::Vfs(const char* usual) const {
    if (m_descriptor < 0) return usual;
    return DerivedVfs(usual, "keeping-names",
                      [](sqlite3_vfs& vfs, sqlite3_vfs& /*base*/) { vfs.xFullPathname = KeepName; });
}

}  // namespace engine
