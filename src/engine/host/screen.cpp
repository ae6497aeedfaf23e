#include "engine/host/screen.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/settings.h"

namespace engine::Screen {
namespace {

struct Pixels {
    int width = Settings().width;
    int height = Settings().height;
};

}  // namespace

int Width() { return RunLocal<Pixels>().width; }
int Height() { return RunLocal<Pixels>().height; }
void Resize(int width, int height) { RunLocal<Pixels>() = {std::max(width, 1), std::max(height, 1)}; }

float PixelsPerUnit() { return static_cast<float>(Width()) / kDesignWidth; }
Vec2 CanvasSize() { return {kDesignWidth, static_cast<float>(Height()) / PixelsPerUnit()}; }

}  // namespace engine::Screen
