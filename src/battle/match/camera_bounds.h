#pragma once

#include "framework/engine_names.h"

namespace proDrav {

/// Where the camera stands and how much it shows: its orthographic size, half the height of the picture.
struct CameraView {
    Vec3 position;
    float size = 0;
};

/// How far the battle's camera may travel over a map without showing too much of what lies around it.
struct CameraBounds {
    static constexpr float kHeight = 23;

    /// Those of the current map.
    static CameraBounds OfMap();

    /// Where the camera stands to look at `subject`.
    Vec3 Over(Vec3 subject) const;

    /// What the fallen player watches of the current map in a picture `aspect` times as wide as it is high: always
    /// the same spot, unless a side of the map would be cut off there; then all of the map, with the labels raised
    /// over its top row, from the middle of that.
    static CameraView Overview(float aspect);

    int CameraMinX = 0;
    int CameraMaxX = 0;
    int CameraMinZ = 0;
    int CameraMaxZ = 0;
};

}  // namespace proDrav
