/*
 * Keeps the run's screen canvases sorted and as large as the screen. Enabling one inserts it into
 * a list shared through `RunLocal`, and disabling takes it out; updates and draws fit it again.
 * World canvases stay off the list and turn with the main camera.
 */
#include "engine/render/canvas.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

struct ScreenCanvases {
    std::vector<Ref<Canvas>> backToFront;
};

}  // namespace

std::span<const Ref<Canvas>> Canvas::OnScreen() { return RunLocal<ScreenCanvases>().backToFront; }

void Canvas::Describe(Fields& fields) { fields("world", m_isInWorld)("order", m_order); }

void Canvas::OnEnable() {
    if (m_isInWorld) return;
    FitScreen();
    auto& canvases = RunLocal<ScreenCanvases>().backToFront;
    // Of equal orders the later enabled lies in front: into 0, 1, 3 a new 1 goes just before the
    // 3.
    const auto inFront = std::ranges::find_if(canvases, [this](const auto& other) { return other->m_order > m_order; });
    canvases.emplace(inFront, this);
}

void Canvas::OnDisable() { std::erase(RunLocal<ScreenCanvases>().backToFront, Ref(this)); }

void Canvas::Update() { m_isInWorld ? Suspend(Phase::Update) : FitScreen(); }

void Canvas::BeforeDraw() {
    if (!m_isInWorld) return FitScreen();
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void Canvas::FitScreen() {
    const Vec2 size = Screen::CanvasSize();
    Object().SetAnchoring({.sizeDelta = size});
    Object().SetLocalPosition({size / 2.0f, 0});
}

}  // namespace engine
