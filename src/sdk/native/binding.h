#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/guard.h"
#include "engine/host/native_library.h"
#include "sdk/native/kivsdk_abi.h"

/// The entry point of that name, to be called. Throws `engine::NativeError` while it or the library is missing.
#define KIVSDK(name) engine::NativeLibrary::Find<decltype(kivsdk::name)>(SdkConstance::KIVSDK_LIB, #name)

/// What the proxies of the native library share.
namespace proDrav {

namespace SdkConstance {
inline constexpr std::string_view KIVSDK_LIB = "kivsdk";
}

/// Takes the binding's one lock, which covers all that the library's threads share with the game: proxies, callback
/// slots and requests. It is never held while the library or a caller's function runs.
[[nodiscard]] std::unique_lock<std::mutex> LockBinding();

/// Copies a text that the library lent to a callback.
inline std::string CopyText(kivsdk::Text text) { return text ? text : ""; }

/// The text in a buffer: up to its first zero, or all of it.
inline std::string TextIn(std::string_view buffer) { return std::string(buffer.substr(0, buffer.find('\0'))); }

/// The text that `write` puts into a buffer of `size` bytes.
template <class Write>
std::string ReadOutText(int size, Write write) {
    std::string buffer(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (!buffer.empty()) write(buffer.data());
    return TextIn(buffer);
}

/// Calls a caller's function, if there is one, for a callback: an exception must not unwind through the library.
template <class Function, class... Args>
void CallFromLibrary(const Function& function, const Args&... args) {
    if (function) engine::Guard([&] { function(args...); });
}

/// The requests of one kind that wait for the library's answer. Ids count from 1 and are never used again.
template <class Request>
class RequestMap {
public:
    int Add(Request request) {
        const auto lock = LockBinding();
        m_requests.emplace(++m_lastId, std::move(request));
        return m_lastId;
    }

    std::optional<Request> Find(int id) const {
        const auto lock = LockBinding();
        const auto found = m_requests.find(id);
        return found == m_requests.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<Request> Take(int id) {
        const auto lock = LockBinding();
        auto node = m_requests.extract(id);
        return node ? std::optional(std::move(node.mapped())) : std::nullopt;
    }

private:
    std::map<int, Request> m_requests;
    int m_lastId = 0;
};

/// Where one function waits for the library's answer. A newer one takes its place.
template <class Function>
class CallbackSlot {
public:
    /// Returns what the slot held, so that it is destroyed outside the lock.
    Function Exchange(Function function) {
        const auto lock = LockBinding();
        return std::exchange(m_function, std::move(function));
    }

    Function Take() { return Exchange(nullptr); }

    Function Peek() const {
        const auto lock = LockBinding();
        return m_function;
    }

private:
    Function m_function;
};

}  // namespace proDrav
