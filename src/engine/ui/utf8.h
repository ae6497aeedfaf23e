#pragma once

#include <string>
#include <string_view>

/// UTF-8 as far as showing and editing text needs it.
namespace engine {

/// The characters of `text`; every byte that belongs to none becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Whether the byte continues a character that an earlier byte began.
bool IsUtf8Continuation(char byte);

/// Removes the last character, however many bytes it has.
void PopUtf8(std::string& text);

}  // namespace engine
