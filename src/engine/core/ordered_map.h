/*
 * Keeps key and value pairs in one vector and searches it front to back, comparing keys with ==
 * alone, so a key needs neither a hash nor an ordering. Adding or erasing an entry can move the
 * others, so a pointer from `Find` or a reference from `operator[]` holds only until the next such
 * change.
 */
#pragma once

#include <utility>
#include <vector>

namespace engine {

/// A small map that iterates in insertion order. Lookup is linear, and inserting moves the values.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

    template <class Like>
    const Mapped* Find(const Like& key) const {
        for (const Entry& entry : m_entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class Like>
    Mapped* Find(const Like& key) {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }

    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        // A missing key is added with a value-initialized `Mapped`, 0 for an int, so even reading
        // through here can grow the map; `Find` looks without adding.
        return found ? *found : m_entries.emplace_back(key, Mapped()).second;
    }

    template <class Like>
    bool Erase(const Like& key) {
        return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace engine
