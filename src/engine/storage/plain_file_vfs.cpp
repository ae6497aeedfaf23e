#include "engine/storage/plain_file_vfs.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <list>
#include <mutex>
#include <string>

namespace engine {
namespace {

/// Checks the entry and hands the opening to the file system it stands over, which `pAppData` holds. SQLite does not
/// follow a link but to the database itself, whose path it has made real by then, so what the name holds is what
/// would be opened. A missing file is left to the base to create.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    struct stat status {};
    if (name && lstat(name, &status) == 0 && !S_ISREG(status.st_mode)) {
        file->pMethods = nullptr;  // Tells SQLite that there is nothing to close.
        return SQLITE_CANTOPEN;
    }
    auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return base->xOpen(base, name, file, flags, outFlags);
}

}  // namespace

const char* PlainFileVfs(const char* base) {
    static std::mutex mutex;
    // Registered file systems must stay where they are for the rest of the process.
    static std::list<std::pair<sqlite3_vfs, std::string>> made;
    const std::scoped_lock lock(mutex);
    sqlite3_vfs* real = sqlite3_vfs_find(base);
    if (!real) return base;  // SQLite then reports the missing one as it would without this.
    for (auto& [vfs, name] : made) {
        if (vfs.pAppData == real) return name.c_str();
    }
    auto& [vfs, madeName] = made.emplace_back(*real, fmt::format("plain-{}-{}", real->zName, made.size()));
    vfs.zName = madeName.c_str();
    vfs.pAppData = real;
    vfs.xOpen = Open;
    sqlite3_vfs_register(&vfs, 0);
    return madeName.c_str();
}

}  // namespace engine
