#include "engine/host/screen.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/settings.h"

namespace engine::Screen {
namespace {

/// A little under the height at 21:9, the flattest shape that the panels are laid out for.
constexpr float kLeastCanvasHeight = 940;

struct Pixels {
    int width = Settings().width;
    int height = Settings().height;
};

}  // namespace

int Width() { return RunLocal<Pixels>().width; }
int Height() { return RunLocal<Pixels>().height; }
void Resize(int width, int height) { RunLocal<Pixels>() = {std::max(width, 1), std::max(height, 1)}; }

float PixelsPerUnit() {
    return std::min(static_cast<float>(Width()) / kDesignWidth, static_cast<float>(Height()) / kLeastCanvasHeight);
}

Vec2 CanvasSize() {
    const float aspect = static_cast<float>(Width()) / static_cast<float>(Height());
    return {std::max(kDesignWidth, kLeastCanvasHeight * aspect), static_cast<float>(Height()) / PixelsPerUnit()};
}

}  // namespace engine::Screen
