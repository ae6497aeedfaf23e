/*
 * Loads libraries on demand and remembers them and their entry points for the run, under one
 * mutex. `FindAddress` goes through `Load`, which opens a library at its first use and hands it
 * the message callback. `UnloadAll` bars further loading, runs the unload hooks and only then
 * closes the libraries.
 */
#include "engine/host/native_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/core/settings.h"
#include "engine/host/host_bridge.h"

namespace engine {
namespace {

struct Library {
    std::unique_ptr<void, int (*)(void*)> handle{nullptr, &dlclose};
    std::map<std::string, void*, std::less<>> addresses;

    template <class Signature>
    Signature* Hook(const char* name) const {
        // Null when the library doesn't export the hook, which callers take as nothing to do.
        return reinterpret_cast<Signature*>(dlsym(handle.get(), name));
    }
};

struct Libraries {
    std::mutex mutex;
    std::map<std::string, Library, std::less<>> loaded;
    /// Empty once the run is ending: a library loaded then could not be stopped any more.
    std::string folder = Settings().libraryDir;
};

// Only `text` may be null. The strings are copied, so the library may free its own after the call.
void SendMessage(const char* objectName, const char* message, const char* text) {
    HostBridge::SendMessage(objectName, message, text ? text : "");
}

Library& Load(Libraries& libraries, std::string_view name, std::string_view entryPoint) {
    if (const auto found = libraries.loaded.find(name); found != libraries.loaded.end()) return found->second;

    const bool hasFolder = !libraries.folder.empty();
    Library library;
    // Without this check an empty folder would give a path at the root of the file system, such as
    // "/libname.so".
    if (hasFolder) library.handle.reset(dlopen(fmt::format("{}/lib{}.so", libraries.folder, name).c_str(), RTLD_NOW));
    if (!library.handle) {
        throw NativeError(fmt::format("The library '{}' cannot be loaded for its entry point '{}': {}", name,
                                      entryPoint, hasFolder ? dlerror() : "there is no library folder"));
    }
    // Runs with the mutex held, so the hook may send messages but must not look up an entry point
    // on its own thread.
    if (auto* onLoad = library.Hook<void(NativeLibrary::MessageSender)>("Library_OnLoad")) onLoad(&SendMessage);
    return libraries.loaded.emplace(name, std::move(library)).first->second;
}

}  // namespace

void* NativeLibrary::FindAddress(std::string_view libraryName, std::string_view entryPoint) {
    Libraries& libraries = RunLocal<Libraries>();
    const std::scoped_lock lock(libraries.mutex);
    Library& library = Load(libraries, libraryName, entryPoint);
    if (const auto found = library.addresses.find(entryPoint); found != library.addresses.end()) return found->second;

    // `dlsym` needs a terminated string, which a view doesn't promise.
    const std::string name(entryPoint);
    void* address = dlsym(library.handle.get(), name.c_str());
    if (!address) throw NativeError(fmt::format("The library '{}' has no entry point '{}'", libraryName, name));
    return library.addresses[name] = address;
}

void NativeLibrary::UnloadAll() {
    Libraries& libraries = RunLocal<Libraries>();
    std::unique_lock lock(libraries.mutex);
    libraries.folder.clear();
    std::vector<void (*)()> hooks;
    for (const auto& [name, library] : libraries.loaded) {
        if (auto* onUnload = library.Hook<void()>("Library_OnUnload")) hooks.push_back(onUnload);
    }

    // Unlocked: a thread that is being joined may be in a callback that looks up an entry point.
    lock.unlock();
    for (const auto onUnload : hooks) onUnload();
    lock.lock();
    // Closes the libraries, after the hooks have ended their threads; addresses handed out earlier
    // are invalid from here on.
    libraries.loaded.clear();
}

}  // namespace engine
