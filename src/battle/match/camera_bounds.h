#pragma once

#include <algorithm>

#include "framework/engine_names.h"

namespace proDrav {

/// How far the battle's camera may travel over a map without showing too much of what lies around it.
struct CameraBounds {
    static constexpr float kHeight = 23;
    static constexpr int kMarginX = 5;
    static constexpr int kMarginZ = 2;

    static CameraBounds Of(int width, int height) {
        // On a map too small for the margins the camera stays in the middle.
        const int marginX = std::min(kMarginX, (width - 1) / 2);
        const int marginZ = std::min(kMarginZ, (height - 1) / 2);
        return {marginX, width - 1 - marginX, marginZ, height - 1 - marginZ};
    }

    /// Where the camera stands to look at `subject`.
    Vec3 Over(Vec3 subject) const {
        return glm::clamp(subject, Vec3(CameraMinX, kHeight, CameraMinZ), Vec3(CameraMaxX, kHeight, CameraMaxZ));
    }

    int CameraMinX = 0;
    int CameraMaxX = 0;
    int CameraMinZ = 0;
    int CameraMaxZ = 0;
};

}  // namespace proDrav
