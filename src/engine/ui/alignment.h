#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

/// Where something sits in a rectangle that is larger than it.
NAMED_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// The share of the spare room that goes to the left and below.
inline Vec2 Fractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace engine
