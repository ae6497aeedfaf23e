#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The message with line breaks put in, so that no line is wider than `width` pixels in the fonts of the X server
/// in which the desktop's message box writes, since the box itself never breaks a line. Lines break at spaces and
/// between Chinese characters, never before a closing mark nor after an opening one; a word wider than a line, as a
/// long path is, breaks after its last '/' that fits, or where it must. The breaks already in it stay.
std::string BreakIntoLines(std::string_view message, int width);

}  // namespace engine
