/*
 * Decodes by the lead byte, which tells the length, and recovers from a broken sequence one byte
 * at a time.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: 0xE4 is 11100100, so 3. ASCII gives 0, and a stray
        // continuation byte gives 1, which is refused below.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        text.remove_prefix(1);
        if (length == 0) {
            characters += lead;
            continue;
        }
        const std::string_view tail = text.substr(0, length - 1);
        // Only the lead is gone by now, so the bytes after it are read afresh: E4 41 yields U+FFFD
        // and then "A".
        if (length < 2 || length > 4 || tail.size() != length - 1 || !std::ranges::all_of(tail, IsUtf8Continuation)) {
            characters += kReplacement;
            continue;
        }
        // Keeps the lead's payload bits, to which each further byte adds six: E4 BD A0 becomes
        // U+4F60.
        char32_t character = lead & (0x7FU >> length);
        for (const char byte : tail) character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
        characters += character;
        text.remove_prefix(tail.size());
    }
    return characters;
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

void PopUtf8(std::string& text) {
    while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine
