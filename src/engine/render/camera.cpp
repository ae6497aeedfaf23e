/*
 * Lists the running cameras that draw to the screen and converts between world, clip and screen
 * positions. The view looks along +z. HalfExtent feeds both the projection and the rays, so that a
 * screen point and its ray agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/run_local.h"
#include "engine/host/screen.h"
#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kNearest = 0.3f;
constexpr float kFarthest = 1000;

struct ScreenCameras {
    std::vector<Ref<Camera>> running;
};

float ScreenAspect() { return Screen::CanvasSize().x / Screen::CanvasSize().y; }

}  // namespace

std::span<const Ref<Camera>> Camera::OnScreen() { return RunLocal<ScreenCameras>().running; }

// The one enabled first among those still running; depth plays no part.
Ref<Camera> Camera::Main() { return OnScreen().empty() ? nullptr : OnScreen().front(); }

void Camera::Describe(Fields& fields) {
    fields("orthographic", m_isOrthographic)("size", m_size)("fieldOfView", m_fieldOfView);
    fields("depth", m_depth)("clear", m_clearFlags)("background", m_background);
}

void Camera::OnEnable() {
    // Checked only on enabling. For a camera left out here, OnDisable finds nothing to erase.
    if (!Object().Get<RenderTexture>()) RunLocal<ScreenCameras>().running.emplace_back(this);
}

void Camera::OnDisable() { std::erase(RunLocal<ScreenCameras>().running, Ref(this)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Maps the canvas to -1 to 1: on 800 by 600, (800, 300) becomes (1, 0), the middle of the
    // right edge.
    const Vec2 aside = (point / Screen::CanvasSize() * 2.0f - 1.0f) * HalfExtent(ScreenAspect());
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    if (m_isOrthographic) return {position + rotation * Vec3(aside, 0), rotation * Vec3(0, 0, 1)};
    return {position, rotation * glm::normalize(Vec3(aside, 1))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 position) const {
    const Vec4 clip = WorldToClip(ScreenAspect()) * Vec4(position, 1);
    // w is 1 for an orthographic camera and the depth ahead for a perspective one, where the point
    // must lie in front.
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::CanvasSize();
}

Mat4 Camera::WorldToClip(float aspect) const {
    const Vec2 half = HalfExtent(aspect);
    // A perspective extent is measured at distance 1: a field of view of 90 degrees gives 1, which
    // is 0.3 on the near plane.
    const Vec2 nearHalf = half * kNearest;
    const Mat4 projection =
        m_isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNearest, kFarthest)
                         : glm::frustumLH_NO(-nearHalf.x, nearHalf.x, -nearHalf.y, nearHalf.y, kNearest, kFarthest);
    // Works from right to left on a point: subtract the camera's position, undo its turn, project.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Vec2 Camera::HalfExtent(float aspect) const {
    return Vec2(aspect, 1) * (m_isOrthographic ? m_size : std::tan(glm::radians(m_fieldOfView) / 2));
}

}  // namespace engine
