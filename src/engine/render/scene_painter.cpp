/*
 * Turns the scene tree into painter calls, with what lies behind painted first. Things in the
 * world are collected into a flat list, sorted and then painted, while a canvas is painted by
 * walking its tree, so parents lie under children and earlier siblings under later ones. On both
 * ways opacity multiplies down the tree, and an inactive or fully transparent object cuts off all
 * below it.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/guard.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

View ScreenView() {
    const Vec2 size = Screen::CanvasSize();
    Mat4 toClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
    // Without the depth column an object's z has no effect, so it cannot push the object out of
    // the clip range.
    toClip[2] = Vec4(0);
    return {.worldToClip = toClip, .isScreen = true};
}

/// The way along the ground in which things get farther; up the screen for a camera that looks straight down.
Vec2 HeadingOf(Quat rotation) {
    // Ahead plus up: for a level camera the up part has no share along the ground, and for one
    // that looks straight down the ahead part has none, so the sum never vanishes in between.
    const Vec3 ahead = rotation * Vec3(0, 1, 1);
    return {ahead.x, ahead.z};
}

Drawable* RunningDrawable(Component& component) {
    return component.IsRunning() ? dynamic_cast<Drawable*>(&component) : nullptr;
}

void Paint(Painter& painter, Drawable& drawable, float opacity) {
    painter.Begin(drawable.Object(), opacity);
    Guard([&] { drawable.Draw(painter); });
}

}  // namespace

void ScenePainter::PaintScreen(Painter& painter) {
    std::vector cameras(Camera::OnScreen().begin(), Camera::OnScreen().end());
    // Stable, so cameras of equal depth keep their order in the copied list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth(); });
    const Vec2 size = Screen::CanvasSize();
    for (const Ref<Camera>& camera : cameras) PaintWorld(painter, *camera, size.x / size.y);

    painter.SetView(ScreenView());
    for (const Ref<Canvas>& canvas : Canvas::OnScreen()) PaintInOrder(painter, canvas->Object(), 1);
}

void ScenePainter::PaintWorld(Painter& painter, const Camera& camera, float aspect) {
    const ClearFlags clear = camera.GetClearFlags();
    // With other flags, what earlier cameras painted stays visible beneath.
    if (clear == ClearFlags::Sky || clear == ClearFlags::SolidColor) painter.Fill(camera.BackgroundColor());
    const Quat rotation = camera.Object().Rotation();
    painter.SetView({camera.WorldToClip(aspect), rotation});

    // The list is shared by all cameras, so painting a world must not start another while the
    // items are walked.
    m_items.clear();
    Collect(Scene::Current().Root(), 1, HeadingOf(rotation));
    // Lower layers come first and, within a layer, farther things: distances 8 and 3 sort as -8
    // and -3, so the nearer one covers the other. Ties keep the order of the tree.
    std::ranges::stable_sort(m_items, {}, [](const Item& item) { return std::pair(item.layer, -item.distance); });
    for (const Item& item : m_items) {
        item.drawable ? Paint(painter, *item.drawable, item.opacity)
                      : PaintInOrder(painter, *item.object, item.opacity);
    }
}

void ScenePainter::Collect(const SceneObject& object, float parentOpacity, Vec2 heading) {
    const float opacity = parentOpacity * object.Opacity();
    if (!object.IsActive() || opacity <= 0) return;
    const auto add = [&](Drawable* drawable, float itemOpacity, DrawOrder order) {
        const Vec3 position = object.Position();
        // How far the object lies along the heading. At 10 with `nearer` at 2 it counts as 8 and
        // is painted after a thing at 9.
        const float distance = position.x * heading.x + position.z * heading.y - order.nearer;
        m_items.push_back({&object, drawable, itemOpacity, order.layer, distance});
    };

    if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
        // Takes the parent's opacity because `PaintInOrder` multiplies in the object's own; at
        // 0.5, passing `opacity` would give 0.25.
        if (canvas->IsRunning() && canvas->IsInWorld()) add(nullptr, parentOpacity, {Layer::Labels});
        // Nothing below a canvas is collected, as its tree is painted as a whole.
        return;
    }
    for (const auto& component : object.Components()) {
        if (Drawable* drawable = RunningDrawable(*component)) add(drawable, opacity, drawable->Order());
    }
    for (const auto& child : object.ChildList()) Collect(*child, opacity, heading);
}

void ScenePainter::PaintInOrder(Painter& painter, const SceneObject& object, float parentOpacity) {
    const float opacity = parentOpacity * object.Opacity();
    if (!object.IsActive() || opacity <= 0) return;

    const Rect outerClip = painter.Clip();
    Rect innerClip = outerClip;
    for (const auto& component : object.Components()) {
        Drawable* drawable = RunningDrawable(*component);
        if (!drawable) continue;
        Paint(painter, *drawable, opacity);
        if (!drawable->ClipsChildren()) continue;
        // The drawable may have changed the painter's settings, so begin again before measuring
        // the object's rectangle. The narrower clip is set only after the loop and binds the
        // children, not the object's own drawables.
        painter.Begin(object, opacity);
        innerClip = painter.ClipWithin(object.LocalRect());
    }
    if (innerClip.Size().x <= 0 || innerClip.Size().y <= 0) return;

    painter.SetClip(innerClip);
    for (const auto& child : object.ChildList()) PaintInOrder(painter, *child, opacity);
    // The siblings that follow need the clip this object was given.
    painter.SetClip(outerClip);
}

}  // namespace engine
