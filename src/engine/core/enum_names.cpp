/*
 * Answers both lookups by parsing the text of the enumeration's declaration afresh on each call,
 * with no table kept. One helper walks the entries in order and stops at the first that the
 * caller's predicate accepts, so of two names with the same value the earlier is found.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine::detail {
namespace {

struct Enumerator {
    std::string_view name;
    int value = -1;
};

template <class Predicate>
std::optional<Enumerator> FindEnumerator(std::string_view declaration, Predicate matches) {
    Enumerator current;
    while (!declaration.empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const std::size_t equals = entry.find('=');
        current.name = Trim(entry.substr(0, equals));
        // Without a value of its own an entry counts on from the one before: "None = -1, Free,
        // Diamond" gives -1, 0, 1.
        current.value =
            equals == std::string_view::npos ? current.value + 1 : ParseInt(entry.substr(equals + 1)).value();
        if (matches(current)) return current;
    }
    return std::nullopt;
}

}  // namespace

std::string_view FindEnumName(std::string_view declaration, int value) {
    const auto found = FindEnumerator(declaration, [&](const Enumerator& e) { return e.value == value; });
    return found ? found->name : std::string_view();
}

std::optional<int> FindEnumValue(std::string_view declaration, std::string_view name) {
    const auto found = FindEnumerator(declaration, [&](const Enumerator& e) { return e.name == name; });
    return found ? std::optional(found->value) : std::nullopt;
}

}  // namespace engine::detail
