#pragma once

/// Arithmetic for balances and counts, which stop at the 32-bit limits instead of wrapping.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace proDrav {

constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int left, int right) { return Saturate(int64_t{left} + right); }

}  // namespace proDrav
