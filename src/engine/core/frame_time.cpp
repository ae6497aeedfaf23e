/*
 * Keeps one clock in `RunLocal`, which `Advance` steps once a frame and the other functions read.
 */
#include "engine/core/frame_time.h"

#include "engine/core/run_local.h"

namespace engine::Time {
namespace {

struct Clock {
    std::int64_t frame = 0;
    double now = 0;
    float delta = kFrameSeconds;
    float scale = 1;
};

}  // namespace

float Delta() { return RunLocal<Clock>().delta; }
double Now() { return RunLocal<Clock>().now; }
double UnscaledNow() { return static_cast<double>(Frame()) / kFramesPerSecond; }
std::int64_t Frame() { return RunLocal<Clock>().frame; }
float Scale() { return RunLocal<Clock>().scale; }
void SetScale(float scale) { RunLocal<Clock>().scale = scale; }

void Advance() {
    auto& clock = RunLocal<Clock>();
    ++clock.frame;
    // At scale 0.5 `now` gains 1/120 s a frame, while `UnscaledNow`, derived from the frame count,
    // still gains 1/60 s.
    clock.delta = kFrameSeconds * clock.scale;
    clock.now += clock.delta;
}

}  // namespace engine::Time
