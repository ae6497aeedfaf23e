/*
 * Turns elapsed time into game frames: each turn polls events, asks the pacer how many frames are
 * due, and either sleeps or steps them all and draws once.
 */
#include "engine/host/play.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/run_local.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/run.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace engine {

void PlayInWindow(Run& run) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    auto& window = RunLocal<Window>();
    FramePacer pacer;
    Clock::time_point last = Clock::now();
    while (window.PollEvents()) {
        const Clock::time_point now = Clock::now();
        // Measures from turn to turn, so time spent sleeping, stepping and presenting counts too.
        const int frames = pacer.Advance(Seconds(now - std::exchange(last, now)).count());
        if (frames == 0) {
            std::this_thread::sleep_for(Seconds(pacer.SecondsUntilNextFrame()));
            continue;
        }
        for (int i = 0; i < frames; ++i) run.Step();
        // A hidden window's game plays on undrawn.
        if (!window.IsShown()) continue;
        Renderer::DrawFrame();
        window.Present();
    }
}

}  // namespace engine
