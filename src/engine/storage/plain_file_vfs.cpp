#include "engine/storage/plain_file_vfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/storage/derived_vfs.h"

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
    return DerivedVfs(base, "plain", [](sqlite3_vfs& vfs, sqlite3_vfs& real) {
        vfs.pAppData = &real;
        vfs.xOpen = Open;
    });
}

}  // namespace engine
