#pragma once

#include <dlfcn.h>

namespace engine {

/// Stops a system library from writing its own complaints to standard error, where they would bury the game's one
/// message about the same thing. `setHandler` names its function that takes a log handler; it need not be loaded.
inline void MuteLibrary(const char* setHandler) {
    using Handler = void (*)();
    if (void* function = dlsym(RTLD_DEFAULT, setHandler)) reinterpret_cast<void (*)(Handler)>(function)([] {});
}

}  // namespace engine
