#pragma once

#include "framework/engine_names.h"

namespace proDrav {

/// How far the battle's camera may travel over a map without showing too much of what lies around it.
struct CameraBounds {
    static constexpr float kHeight = 23;

    /// Those of the current map.
    static CameraBounds OfMap();

    /// Where the camera stands to look at `subject`.
    Vec3 Over(Vec3 subject) const;

    int CameraMinX = 0;
    int CameraMaxX = 0;
    int CameraMinZ = 0;
    int CameraMaxZ = 0;
};

}  // namespace proDrav
