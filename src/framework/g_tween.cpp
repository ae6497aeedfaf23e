/*
 * Wraps the engine's tween builders so that a value change, a delay or a group of tweens takes one
 * call.
 */
#include "framework/g_tween.h"

namespace proDrav::GTween {

using engine::Callback;
using engine::Tween;

Tween To(float s, float e, float d, Callback<float> a, Callback<> tc) {
    return Tween::Value(s, e, d, std::move(a)).OnComplete(std::move(tc));
}

Tween To(int s, int e, float d, Callback<float> a, Callback<> tc) {
    return To(static_cast<float>(s), static_cast<float>(e), d, std::move(a), std::move(tc));
}

void Insert(const std::vector<Tween>& tl, Callback<> tc, float fb, float ap) {
    Tween sequence = Tween::Sequence();
    // All start together: with `ap` 0.5 and `fb` 2, the tweens begin at 0.5 and `tc` runs at 2,
    // whether or not they have ended.
    for (const Tween& tween : tl) sequence.Insert(ap, tween);
    sequence.InsertCallback(fb, std::move(tc));
}

Tween Delay(float duration, Callback<> tc) { return Tween::Wait(duration).OnComplete(std::move(tc)); }

Tween DelayLoop(float step, Callback<> tc, int loop) {
    return Tween::Wait(step).SetLoops(loop).OnPassComplete(std::move(tc));
}

}  // namespace proDrav::GTween
