/*
 * Guards all maps with one mutex and gives out copies, so no caller holds a reference into the
 * store.
 */
#include "kivsdk/map_store.h"

namespace kivsdk {

Map MapStore::Create(Entries entries) {
    const std::scoped_lock lock(m_mutex);
    // Counts up before use, so the first handle is 1, and freed handles are not given out again.
    return m_maps.emplace(Map{++m_lastHandle}, std::move(entries)).first->first;
}

void MapStore::Free(Map map) {
    const std::scoped_lock lock(m_mutex);
    m_maps.erase(map);
}

int MapStore::Count() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_maps.size());
}

void MapStore::Set(Map map, Text key, Text value) {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_maps.find(map);
    // Unknown handles and null texts are ignored.
    if (found != m_maps.end() && key && value) found->second[key] = value;
}

std::optional<std::string> MapStore::Get(Map map, Text key) const {
    // Read takes the lock itself; holding it here as well would deadlock.
    const Entries entries = Read(map);
    const auto found = key ? entries.find(key) : entries.end();
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

MapStore::Entries MapStore::Read(Map map) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_maps.find(map);
    return found == m_maps.end() ? Entries() : found->second;
}

}  // namespace kivsdk
