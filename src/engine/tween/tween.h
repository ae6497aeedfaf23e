#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// A handle to a change that plays out over scaled time, easing out unless told otherwise. The run owns the
/// tween: it needs no handle to go on, and a handle to one that has ended does nothing. A tween ends silently
/// with its target, or with the owner of its value callback. It takes its start value when it begins to move.
class Tween {
public:
    static constexpr int kEndless = -1;

    static Tween Value(float from, float to, float seconds, Callback<float> onValue);
    static Tween Move(const ObjectRef& target, Vec3 position, float seconds);
    static Tween LocalMove(const ObjectRef& target, Vec3 position, float seconds);
    static Tween Rotate(const ObjectRef& target, Vec3 euler, float seconds);
    static Tween LocalRotate(const ObjectRef& target, Vec3 euler, float seconds);
    static Tween Scale(const ObjectRef& target, Vec3 scale, float seconds);
    /// Jolts the target `vibrato` times a second across its own x-y plane, each time roughly back the way it
    /// came (give or take `randomness` degrees) and less far, and leaves it where it was.
    static Tween Shake(const ObjectRef& target, float strength, float seconds, int vibrato, float randomness);
    /// Changes nothing; with a target it ends early when that goes.
    static Tween Wait(float seconds, const ObjectRef& target = nullptr);
    /// An empty timeline for `Insert` and `Append`. It completes after its last member.
    static Tween Sequence() { return Wait(0); }

    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Plays `passes` times in all; with `yoyo` every second pass runs backwards.
    Tween& SetLoops(int passes, bool yoyo = false);
    Tween& OnComplete(Callback<> callback);
    /// Called at the end of every pass, the last one included.
    Tween& OnPassComplete(Callback<> callback);

    Tween& Insert(float atSeconds, Tween member);
    Tween& Append(Tween member);
    Tween& InsertCallback(float atSeconds, Callback<> callback);

    bool IsPlaying() const;
    /// Ends the tween, and a sequence's members, where they stand. No callback runs.
    void Stop();

    /// Called by the frame loop.
    static void StepAll();

private:
    struct State;
    struct Playing;

    /// Starts a tween that calls `apply` with its eased progress.
    static Tween Start(const ObjectRef& target, float seconds, std::function<void(float)> apply);
    template <class T>
    static Tween Towards(const ObjectRef& target, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T goal,
                         float seconds);

    std::weak_ptr<State> m_state;
};

}  // namespace engine
