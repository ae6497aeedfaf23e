#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// A library or one of its entry points is missing. The text names both.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The platform's native libraries, which the game does not link. "name" is `libname.so` in the run's library
/// folder; it is loaded for its first entry point and stays until the run ends. Usable from any thread.
///
/// A library may export two hooks. `void Library_OnLoad(MessageSender)` gets the way to message a scene object,
/// and `void Library_OnUnload()` must end the library's threads.
namespace NativeLibrary {

using MessageSender = void (*)(const char* objectName, const char* message, const char* text);

/// An address is remembered once found; a failure throws `NativeError` and is tried again next time.
void* FindAddress(std::string_view library, std::string_view entryPoint);

template <class Signature>
Signature* Find(std::string_view library, std::string_view entryPoint) {
    return reinterpret_cast<Signature*>(FindAddress(library, entryPoint));
}

/// Called by `Run`, while the state that the libraries call back into still exists.
void UnloadAll();

}  // namespace NativeLibrary
}  // namespace engine
