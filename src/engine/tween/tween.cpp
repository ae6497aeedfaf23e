/*
 * Keeps the run's tweens in one list and advances them once for each call of StepAll. Start adds a
 * State that the list owns, while a Tween holds only a weak pointer, so its setters do nothing
 * once the state is gone. The factories differ in the function they hand to Start, which receives
 * eased progress. A sequence is a tween without such a function: its members are stepped from the
 * same list, and it only measures their time and stops them with itself.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <optional>

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Summed float steps must not overrun a whole number of frames by rounding.
constexpr float kSlack = 1e-4f;

Vec3 Blend(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
// Takes the shorter way round, so a turn from 0 to 350 degrees goes back by 10.
Quat Blend(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

}  // namespace

struct Tween::State {
    ObjectRef target;
    std::function<void(float)> apply;
    std::optional<Callback<float>> onValue;
    Callback<> onPass;
    Callback<> onComplete;
    std::vector<Tween> members;

    Ease ease = Ease::OutQuad;
    float seconds = 0;
    /// Negative while the delay runs.
    float elapsed = 0;
    int passes = 1;
    int pass = 0;
    bool yoyo = false;
    bool isOver = false;

    // An endless tween with nothing to apply and no pass callback counts as orphaned too, as it
    // would otherwise stay in the list for good without effect.
    bool IsOrphaned() const {
        return target.IsExpired() || (onValue && !*onValue) || (passes == kEndless && !apply && !onPass);
    }

    // Time left over carries on: with a delay of 0.5 and steps of 0.2, the third step ends at -0.1
    // and the fourth plays from 0.1. One step finishes at most one pass.
    void Step(float delta) {
        isOver = isOver || IsOrphaned();
        elapsed += delta;
        if (isOver || elapsed <= 0) return;

        // A tween of 0 seconds is over at its first step past the delay, so the division below
        // never sees zero.
        const bool isPassOver = elapsed + kSlack >= seconds;
        const float progress = isPassOver ? 1 : elapsed / seconds;
        // Odd passes of a yoyo run backwards: a quarter of the way in, the ease is given 0.75.
        if (apply) apply(Eased(ease, yoyo && pass % 2 == 1 ? 1 - progress : progress));
        // The function just applied may have stopped this tween, and then no callback may follow.
        if (!isPassOver || isOver) return;

        elapsed -= seconds;
        // The count rises from 0 and so does not meet kEndless, which is -1.
        const bool isLast = ++pass == passes;
        // Set before the callbacks, so that IsPlaying is already false in those of the last pass.
        isOver = isLast;
        onPass();
        if (isLast) onComplete();
    }
};

struct Tween::Playing {
    std::vector<std::shared_ptr<State>> tweens;
};

Tween Tween::Start(const ObjectRef& target, float seconds, std::function<void(float)> apply) {
    const auto& state = RunLocal<Playing>().tweens.emplace_back(std::make_shared<State>());
    state->target = target;
    state->seconds = seconds;
    state->apply = std::move(apply);
    Tween tween;
    tween.m_state = state;
    return tween;
}

template <class T>
Tween Tween::Towards(const ObjectRef& target, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T goal,
                     float seconds) {
    if (!target) return {};
    return Start(target, seconds, [=, from = std::optional<T>()](float t) mutable {
        // Read at the first application, after any delay, and kept, so that later passes start
        // from the same value.
        if (!from) from = (*target.*get)();
        (*target.*set)(Blend(*from, goal, t));
    });
}

Tween Tween::Value(float from, float to, float seconds, Callback<float> onValue) {
    Tween tween = Start(nullptr, seconds, [=](float t) { onValue(glm::mix(from, to, t)); });
    // An empty callback must stay out of the state, where it would look like one whose owner has
    // gone and end the tween.
    if (onValue) tween.m_state.lock()->onValue = std::move(onValue);
    return tween;
}

Tween Tween::Move(const ObjectRef& target, Vec3 position, float seconds) {
    return Towards(target, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::LocalMove(const ObjectRef& target, Vec3 position, float seconds) {
    return Towards(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tween::Rotate(const ObjectRef& target, Vec3 euler, float seconds) {
    return Towards(target, &SceneObject::Rotation, &SceneObject::SetRotation, FromEuler(euler), seconds);
}

Tween Tween::LocalRotate(const ObjectRef& target, Vec3 euler, float seconds) {
    return Towards(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, FromEuler(euler), seconds);
}

Tween Tween::Scale(const ObjectRef& target, Vec3 scale, float seconds) {
    return Towards(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tween::Shake(const ObjectRef& target, float strength, float seconds, int vibrato, float randomness) {
    if (!target) return {};
    // At least two, since the reach below divides by one less.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vec3> offsets(jolts + 1, Vec3(0));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        // The first and last offsets stay zero. With 5 jolts the reach falls from full strength
        // through 3/4 and 1/2 to 1/4.
        const float reach = strength * static_cast<float>(jolts - i) / static_cast<float>(jolts - 1);
        offsets[i] = target->LocalRotation() * FromEuler({0, 0, angle}) * Vec3(reach, 0, 0);
        angle += 180 + Random::Range(-randomness, randomness);
    }
    // Applied as differences, so that the target can be moved while it shakes.
    auto apply = [=, applied = Vec3(0)](float t) mutable {
        const float along = t * static_cast<float>(jolts);
        // At the end, 5 jolts give 5, clamped to 4 with a blend of 1, which lands on the last
        // offset, zero.
        const int jolt = std::clamp(static_cast<int>(along), 0, jolts - 1);
        const Vec3 offset = Blend(offsets[jolt], offsets[jolt + 1], along - static_cast<float>(jolt));
        target->SetLocalPosition(target->LocalPosition() + offset - std::exchange(applied, offset));
    };
    // The default ease would crowd the jolts into the beginning.
    return Start(target, seconds, std::move(apply)).SetEase(Ease::Linear);
}

Tween Tween::Wait(float seconds, const ObjectRef& target) { return Start(target, seconds, nullptr); }

Tween& Tween::SetEase(Ease ease) {
    if (const auto state = m_state.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Delays add up. Insert relies on this: a member with a delay of 0.2 that is inserted at 1
    // starts at 1.2.
    if (const auto state = m_state.lock()) state->elapsed -= seconds;
    return *this;
}

Tween& Tween::SetLoops(int passes, bool yoyo) {
    if (const auto state = m_state.lock()) {
        state->passes = passes < 0 ? kEndless : std::max(passes, 1);
        state->yoyo = yoyo;
    }
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    if (const auto state = m_state.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnPassComplete(Callback<> callback) {
    if (const auto state = m_state.lock()) state->onPass = std::move(callback);
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween member) {
    const auto sequence = m_state.lock();
    const auto state = member.SetDelay(atSeconds).m_state.lock();
    if (!sequence || !state) return *this;

    // Elapsed is minus the delay here, so 2 passes of 0.5 seconds inserted at 1 end at 2. An
    // endless member counts as one pass.
    const float end = state->seconds * static_cast<float>(std::max(state->passes, 1)) - state->elapsed;
    sequence->seconds = std::max(sequence->seconds, end);
    sequence->members.push_back(std::move(member));

    // The sequence goes behind its member, so that it completes after it within their last frame.
    auto& tweens = RunLocal<Playing>().tweens;
    const auto place = std::ranges::find(tweens, sequence);
    std::rotate(place, place + 1, tweens.end());
    return *this;
}

Tween& Tween::Append(Tween member) {
    const auto sequence = m_state.lock();
    // Starts the member at the latest end so far, which need not be that of the member added last.
    return Insert(sequence ? sequence->seconds : 0, std::move(member));
}

Tween& Tween::InsertCallback(float atSeconds, Callback<> callback) {
    // The waiting time is the member's length, so the sequence lasts at least until the callback.
    return Insert(0, Wait(atSeconds).OnComplete(std::move(callback)));
}

bool Tween::IsPlaying() const {
    const auto state = m_state.lock();
    // A tween in its delay counts as playing. One whose target has gone does not, even before the
    // next step marks it as over.
    return state && !state->isOver && !state->IsOrphaned();
}

void Tween::Stop() {
    const auto state = m_state.lock();
    if (!state) return;
    // Only marked, because a callback may call this while StepAll walks the list. Members that are
    // sequences stop their own in turn.
    state->isOver = true;
    for (Tween& member : state->members) member.Stop();
}

// Goes by index, as a callback that starts a tween may make the list reallocate.
void Tween::StepAll() {
    auto& tweens = RunLocal<Playing>().tweens;
    // A tween that a callback starts takes its first step in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Step(Time::Delta());
    // Drops the list's hold on the finished states, after which the handles to them find nothing.
    std::erase_if(tweens, [](const auto& state) { return state->isOver; });
}

}  // namespace engine
