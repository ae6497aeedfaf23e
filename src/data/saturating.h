#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic for balances and counts, which stop at the 32-bit limits instead of wrapping.
namespace proDrav {

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int left, int right) { return Saturate(std::int64_t{left} + right); }

}  // namespace proDrav
