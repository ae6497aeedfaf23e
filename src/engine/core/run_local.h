#pragma once

#include <atomic>

namespace engine {

namespace detail {

using RunLocalSlot = std::atomic<void*>;

void* CreateRunLocal(RunLocalSlot& slot, void* (*create)(), void (*destroy)(void*));

template <class T>
inline RunLocalSlot runLocalSlot{nullptr};

}  // namespace detail

/// The one `T` of the current run: made on first use, from any thread, and destroyed when the run ends, the
/// newest first. This is the home of all static state, so a process can quit the game and start it afresh.
/// A constructor may ask for other run-locals but not for its own.
template <class T>
T& RunLocal() {
    void* instance = detail::runLocalSlot<T>.load(std::memory_order_acquire);
    if (!instance) [[unlikely]] {
        instance = detail::CreateRunLocal(
            detail::runLocalSlot<T>, []() -> void* { return new T(); },
            [](void* object) { delete static_cast<T*>(object); });
    }
    return *static_cast<T*>(instance);
}

/// The run's `T` when it has been made, else null; it makes none.
template <class T>
T* MadeRunLocal() {
    return static_cast<T*>(detail::runLocalSlot<T>.load(std::memory_order_acquire));
}

/// Ends the run's static state. Called by `Run`.
void DropRunLocals();

}  // namespace engine
