/*
 * Registers altered copies of SQLite's file systems and hands out their names, making one copy for
 * each pair of base and change.
 */
#include "engine/storage/derived_vfs.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <list>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Derived {
    sqlite3_vfs vfs;
    const sqlite3_vfs* base;
    VfsChange change;
    std::string name;
};

}  // namespace

const char* DerivedVfs(const char* base, std::string_view kind, VfsChange change) {
    static std::mutex mutex;
    // A registered file system must stay where it is.
    static std::list<Derived> made;
    // Held over both search and registration, so two threads cannot register the same pair twice.
    const std::scoped_lock lock(mutex);
    sqlite3_vfs* real = sqlite3_vfs_find(base);
    if (!real) return base;
    for (const Derived& derived : made) {
        if (derived.base == real && derived.change == change) return derived.name.c_str();
    }
    Derived& derived = made.emplace_back(Derived{*real, real, change, fmt::format("{}-{}", kind, real->zName)});
    // Set only once the entry is in the list, because moving a short string can move its
    // characters.
    derived.vfs.zName = derived.name.c_str();
    change(derived.vfs, *real);
    sqlite3_vfs_register(&derived.vfs, 0);
    return derived.name.c_str();
}

}  // namespace engine
