/*
 * Turns a call's arguments into text at compile-time-chosen branches and collects its function
 * pointers on the way. Record builds the whole Call first and only then passes it to Add, so the
 * journal's lock is not held while a map is read under the store's own.
 */
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "kivsdk/map_store.h"

namespace kivsdk {

/// The library's latest calls with what they were given, for any thread. It stays in memory and reaches no log.
class Journal {
public:
    explicit Journal(const MapStore& maps) : m_maps(maps) {}

    // Arguments are noted from left to right, which fixes the index that CallbackOf expects.
    template <class... Args>
    void Record(const char* entryPoint, Args... args) {
        Call call;
        (Note(call, args), ...);
        Add(entryPoint, std::move(call));
    }

    std::deque<std::string> Take();
    Signal CallbackOf(const std::string& entryPoint, int index) const;

private:
    struct Call {
        std::vector<std::string> arguments;
        std::vector<Signal> callbacks;
    };

    template <class T>
    void Note(Call& call, T argument) const {
        if constexpr (std::is_integral_v<T>) {
            call.arguments.push_back(std::to_string(argument));
        } else if constexpr (std::is_function_v<std::remove_pointer_t<T>>) {
            call.arguments.emplace_back(argument ? "fn" : "null");
            // Null functions are kept too, so they count in the index. The type is erased; a
            // caller must cast the pointer back before calling it.
            call.callbacks.push_back(reinterpret_cast<Signal>(argument));
        } else if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, Map>) {
            call.arguments.push_back(Describe(argument));
        } else {
            // Other types are taken for output buffers, whose contents mean nothing yet.
            call.arguments.emplace_back("out");
        }
    }

    static std::string Describe(Text text);
    std::string Describe(Map map) const;
    void Add(const std::string& entryPoint, Call call);

    // Must outlive the journal.
    const MapStore& m_maps;
    mutable std::mutex m_mutex;
    std::deque<std::string> m_calls;
    std::map<std::string, std::vector<Signal>> m_callbacks;
};

}  // namespace kivsdk
