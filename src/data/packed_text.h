#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

/// Reads the packed texts of the tables: '|' between entries, '&' between fields, ',' between list items and '_'
/// between a key and its value. The content build has checked them, so a number that is missing or malformed reads as
/// 0.
namespace proDrav {

/// Item id to count, in the order in which the ids were first added.
using ItemMap = engine::OrderedMap<int, int>;

/// An empty text has no parts.
std::vector<std::string> SplitPacked(std::string_view text, char separator);

/// The part at `index`; empty when there are fewer.
std::string PackedPart(std::string_view text, char separator, std::size_t index);

int PackedInt(std::string_view text);

/// The first `Count` numbers: `const auto [id, count] = PackedInts<2>("2003&500", '&')`.
template <std::size_t Count>
std::array<int, Count> PackedInts(std::string_view text, char separator) {
    std::array<int, Count> values{};
    for (std::size_t index = 0; index < Count; ++index) values[index] = PackedInt(PackedPart(text, separator, index));
    return values;
}

/// "id&count|id&count". An id that comes again takes the later count and keeps its first place.
ItemMap PackedItems(std::string_view text);

/// The gacha texts may group their pairs in square brackets, which only serve the eye.
std::string WithoutBrackets(std::string_view text);

}  // namespace proDrav
