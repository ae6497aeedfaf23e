#pragma once

#include <string_view>

struct sqlite3_vfs;

namespace engine {

/// Makes a file system of SQLite's from `base`: `vfs` comes as a copy of it, to have some of its functions replaced.
using VfsChange = void (*)(sqlite3_vfs& vfs, sqlite3_vfs& base);

/// The name of the file system that `change` makes of `base` (the default one for null), registered under a name that
/// begins with `kind` at its first use and kept for the rest of the process, since SQLite holds on to what it is
/// given. `base` itself where SQLite has none of that name, which opening with it then reports. Usable from any thread.
const char* DerivedVfs(const char* base, std::string_view kind, VfsChange change);

}  // namespace engine
