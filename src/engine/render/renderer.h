#pragma once

#include "engine/render/bitmap.h"

namespace engine {

class Camera;

/// Turns the scene into pictures. The first call of a run starts the graphics driver, without a window unless the
/// run has one, and throws `FatalError` when that fails; a run that never draws needs no driver.
namespace Renderer {

/// Draws the cameras and then the screen canvases, at the size of the `Screen`.
void DrawFrame();
/// Waits until the driver has really drawn everything, for measuring.
void Finish();

/// Draws a frame and reads it back.
Bitmap Capture();
/// The world as one camera sees it.
Bitmap Capture(const Camera& camera, int width, int height);

}  // namespace Renderer
}  // namespace engine
