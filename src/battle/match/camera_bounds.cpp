#include "battle/match/camera_bounds.h"

#include <algorithm>

#include "framework/main_manager.h"

namespace proDrav {
namespace {

constexpr int kMarginX = 5;
constexpr int kMarginZ = 2;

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

}  // namespace proDrav
