/*
 * Cuts packed texts into pieces and reads numbers from them, with SplitPacked doing the cutting
 * for the other readers.
 */
#include "data/packed_text.h"

#include "engine/core/text.h"

namespace proDrav {

std::vector<std::string> SplitPacked(std::string_view text, char separator) {
    // PackedItems relies on this: a single empty piece would become item 0 with count 0.
    if (text.empty()) return {};
    return engine::Split(text, separator);
}

std::string PackedPart(std::string_view text, char separator, std::size_t index) {
    const auto parts = SplitPacked(text, separator);
    return index < parts.size() ? parts[index] : std::string();
}

int PackedInt(std::string_view text) { return engine::ParseInt(text).value_or(0); }

// "2003&500|2004" gives 2003 a count of 500 and 2004 a count of 0.
ItemMap PackedItems(std::string_view text) {
    ItemMap items;
    for (const auto& entry : SplitPacked(text, '|')) {
        const auto [id, count] = PackedInts<2>(entry, '&');
        items[id] = count;
    }
    return items;
}

std::string WithoutBrackets(std::string_view text) {
    std::string plain(text);
    std::erase_if(plain, [](char character) { return character == '[' || character == ']'; });
    return plain;
}

}  // namespace proDrav
