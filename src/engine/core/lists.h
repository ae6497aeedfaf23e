#pragma once

#include <algorithm>
#include <vector>

/// Short lists used as sets that keep their order.
namespace engine {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::ranges::find(list, item) != list.end();
}

/// False when the list held the item already.
template <class T>
bool AppendOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

}  // namespace engine
