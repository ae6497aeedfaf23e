#include "battle/match/camera_bounds.h"

#include <algorithm>

#include "framework/common_handle.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

constexpr int kMarginX = 5;
constexpr int kMarginZ = 2;

/// Where the fallen player watches from, whatever the map.
const Vec3 kOverview{9.5f, CameraBounds::kHeight, 5};
/// The map's outer edge on its left and at its bottom: that of the ring of wall cells around it.
constexpr float kWallEdge = -1.5f;
/// How far the names of riders and the badges of the first three, raised over the top row, reach past the wall above
/// it, with a little to spare.
constexpr float kRaisedReach = 0.25f;

}  // namespace

CameraBounds CameraBounds::OfMap() {
    const int lastX = Main().m_intCurWidth - 1;
    const int lastZ = Main().m_intCurHeight - 1;
    // On a map too small for the margins the camera stays in the middle.
    const int marginX = std::min(kMarginX, lastX / 2);
    const int marginZ = std::min(kMarginZ, lastZ / 2);
    return {marginX, lastX - marginX, marginZ, lastZ - marginZ};
}

Vec3 CameraBounds::Over(Vec3 subject) const {
    return glm::clamp(subject, Vec3(CameraMinX, kHeight, CameraMinZ), Vec3(CameraMaxX, kHeight, CameraMaxZ));
}

CameraView CameraBounds::Overview(float aspect) {
    CameraView usual{kOverview, CommonHandle::EnterScreenCamSize};
    const float width = static_cast<float>(Main().m_intCurWidth) + 2;
    const float height = static_cast<float>(Main().m_intCurHeight) + 2 + kRaisedReach;
    const float reach = usual.size * aspect;
    if (usual.position.x - reach <= kWallEdge && usual.position.x + reach >= kWallEdge + width) return usual;
    const Vec3 middle(kWallEdge + width / 2, kHeight, kWallEdge + height / 2);
    return {middle, std::max({usual.size, width / 2 / aspect, height / 2})};
}

}  // namespace proDrav
