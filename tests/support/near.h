#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace support {

/// For `EXPECT_TRUE`: a failure says where the point really is.
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace support
