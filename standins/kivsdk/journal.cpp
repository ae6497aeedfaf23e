/*
 * Keeps a bounded list of calls as text, and beside it the functions that each entry point was
 * last given. Add fills both under one lock, Take empties only the list, and CallbackOf reads only
 * the functions.
 */
#include "kivsdk/journal.h"

#include <utility>

namespace kivsdk {
namespace {

constexpr std::size_t kMaxCalls = 256;

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined.append(joined.empty() ? "" : ", ").append(item);
    return joined;
}

}  // namespace

std::deque<std::string> Journal::Take() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_calls, {});
}

Signal Journal::CallbackOf(const std::string& entryPoint, int index) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_callbacks.find(entryPoint);
    // A negative index turns into a huge position and fails the range check below.
    const auto position = static_cast<std::size_t>(index);
    return found != m_callbacks.end() && position < found->second.size() ? found->second[position] : nullptr;
}

std::string Journal::Describe(Text text) { return text ? '"' + std::string(text) + '"' : "null"; }

std::string Journal::Describe(Map map) const {
    if (map == Map::None) return "0";
    std::vector<std::string> entries;
    // Entries come in key order, as in {a=1, b=2}, so the text is the same however the map was
    // filled.
    for (const auto& [key, value] : m_maps.Read(map)) entries.push_back(std::string(key).append("=").append(value));
    return "{" + Join(entries) + "}";
}

void Journal::Add(const std::string& entryPoint, Call call) {
    const std::scoped_lock lock(m_mutex);
    // The 257th call pushes out the first, but its callbacks remain available.
    if (m_calls.size() == kMaxCalls) m_calls.pop_front();
    m_calls.push_back(entryPoint + "(" + Join(call.arguments) + ")");
    m_callbacks[entryPoint] = std::move(call.callbacks);
}

}  // namespace kivsdk
