#pragma once

#include <vector>

#include "engine/tween/tween.h"

/// Shortcuts to the tweens that panels use most. All run in scaled time with the default ease.
namespace proDrav::GTween {

/// Passes every new value to `a`, and calls `tc` at the end. Either may be null.
engine::Tween To(float s, float e, float d, engine::Callback<float> a, engine::Callback<> tc = nullptr);
engine::Tween To(int s, int e, float d, engine::Callback<float> a, engine::Callback<> tc = nullptr);

/// Starts the tweens `tl` at time `ap` and calls `tc` at time `fb`.
void Insert(const std::vector<engine::Tween>& tl, engine::Callback<> tc, float fb, float ap);

engine::Tween Delay(float duration, engine::Callback<> tc);

/// Calls `tc` every `step` seconds, `loop` times in all or, with -1, until stopped.
engine::Tween DelayLoop(float step, engine::Callback<> tc, int loop);

}  // namespace proDrav::GTween
