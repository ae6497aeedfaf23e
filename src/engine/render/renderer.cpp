/*
 * Fills the run's draw list through the scene painter, then hands it to the device to be shown or
 * read back. The `BeforeDraw` phase runs before any painting, so what components change in it is
 * still in the picture. Drawing and capturing share one `State`, so each has to be done with the
 * list before the next begins.
 */
#include "engine/render/renderer.h"

#include "engine/core/run_local.h"
#include "engine/core/settings.h"
#include "engine/host/screen.h"
#include "engine/host/window.h"
#include "engine/render/gl/device.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/scene.h"

namespace engine::Renderer {
namespace {

struct State {
    /// Asked for first, so that its context outlives all that the device holds.
    Window& window = RunLocal<Window>();
    gl::Device device;
    ScenePainter scenePainter;
    DrawList list;
};

State& PaintScreen() {
    auto& state = RunLocal<State>();
    Scene::Current().RunPhase(Phase::BeforeDraw);
    Painter painter(state.list, {Screen::Width(), Screen::Height()});
    state.scenePainter.PaintScreen(painter);
    return state;
}

}  // namespace

void DrawFrame() {
    State& state = PaintScreen();
    state.device.Draw(state.list, Settings().hasWindow ? gl::Device::Output::Window : gl::Device::Output::Memory);
}

void Finish() { RunLocal<State>().device.Finish(); }

Bitmap Capture() {
    State& state = PaintScreen();
    return state.device.Capture(state.list);
}

Bitmap Capture(const Camera& camera, int width, int height) {
    auto& state = RunLocal<State>();
    Scene::Current().RunPhase(Phase::BeforeDraw);
    // A side of zero or less becomes 1, so the aspect below never divides by zero.
    const Vec2 size = glm::clamp(glm::ivec2(width, height), 1, Bitmap::kMaxSide);
    Painter painter(state.list, size);
    state.scenePainter.PaintWorld(painter, camera, size.x / size.y);
    return state.device.Capture(state.list);
}

}  // namespace engine::Renderer
