#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace proDrav {

/// The range that a pick rolls in. It takes the first value whose running sum reaches the roll.
enum class PickRule {
    Exact,         ///< 1 to total: every value has exactly its weight, and weight 0 is never picked.
    BelowTotal,    ///< 0 to total - 1: the first value gains one chance and the last loses one.
    ThroughTotal,  ///< 0 to total: the first value gains one chance.
};

/// A list of values with weights, from which one is picked at random. Props, gacha and shop all pick through it.
template <class T>
class WeightedPick {
public:
    void Add(T value, int weight) { m_entries.push_back({std::move(value), Total() + weight}); }

    bool Empty() const { return m_entries.empty(); }
    int Total() const { return Empty() ? 0 : m_entries.back().runningSum; }

    /// Null when there is nothing to pick.
    const T* Pick(PickRule rule = PickRule::Exact) const {
        const int lowest = rule == PickRule::Exact ? 1 : 0;
        const int highest = rule == PickRule::BelowTotal ? Total() - 1 : Total();
        if (Empty() || highest < lowest) return nullptr;
        const int roll = engine::Random::Range(lowest, highest + 1);
        return &std::ranges::find_if(m_entries, [roll](const Entry& entry) { return entry.runningSum >= roll; })->value;
    }

private:
    struct Entry {
        T value;
        int runningSum;
    };

    std::vector<Entry> m_entries;
};

}  // namespace proDrav
