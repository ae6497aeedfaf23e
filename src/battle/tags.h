#pragma once

#include <string_view>

/// The tags by which the battle tells what it has touched. The templates carry them.
namespace proDrav {

inline constexpr std::string_view kBombTag = "Bomb";
inline constexpr std::string_view kCharacterTag = "Character";

}  // namespace proDrav
