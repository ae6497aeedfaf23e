/*
 * Creates run-locals under one lock and lists each once its constructor is done, so one that a
 * constructor asks for is listed earlier and destroyed later than the one that needed it.
 */
#include "engine/core/run_local.h"

#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Entry {
    detail::RunLocalSlot* slot;
    void (*destroy)(void*);
};

// Recursive, because `create` runs under the lock and its constructor may ask for another
// run-local on the same thread.
std::recursive_mutex entriesMutex;
std::vector<Entry> entries;

std::optional<Entry> TakeNewest() {
    const std::scoped_lock lock(entriesMutex);
    if (entries.empty()) return std::nullopt;
    const Entry entry = entries.back();
    entries.pop_back();
    return entry;
}

}  // namespace

void* detail::CreateRunLocal(RunLocalSlot& slot, void* (*create)(), void (*destroy)(void*)) {
    const std::scoped_lock lock(entriesMutex);
    // Another thread may have filled the slot between the caller's unlocked load and this lock.
    if (!slot.load()) {
        slot.store(create());
        entries.push_back({&slot, destroy});
    }
    return slot.load();
}

void DropRunLocals() {
    // Unlocked while destroying: a destructor may be joining a thread that asks for a run-local.
    while (const std::optional<Entry> entry = TakeNewest()) {
        entry->destroy(entry->slot->load());
        // Cleared only after the destructor, which can thus still reach its object through the
        // slot.
        entry->slot->store(nullptr);
    }
}

}  // namespace engine
