#include "engine/storage/short_folder_name.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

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

/// The file system over `base` that keeps names as given, registered on first use and kept for the process, since
/// SQLite holds on to it. Empty when SQLite has no such base.
std::string KeepingNames(const std::string& base) {
    static std::mutex mutex;
    static std::map<std::string, std::pair<std::string, sqlite3_vfs>> registered;
    const std::scoped_lock lock(mutex);
    if (const auto found = registered.find(base); found != registered.end()) return found->second.first;

    sqlite3_vfs* real = sqlite3_vfs_find(base.c_str());
    if (!real) return {};
    auto& [name, vfs] = registered[base];
    name = base + "-keeping-names";
    vfs = *real;
    vfs.zName = name.c_str();
    vfs.xFullPathname = KeepName;
    sqlite3_vfs_register(&vfs, 0);
    return name;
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

std::string ShortFolderName::Vfs(std::string_view usual) const {
    if (m_descriptor < 0) return std::string(usual);
    return KeepingNames(usual.empty() ? "unix" : std::string(usual));
}

}  // namespace engine
