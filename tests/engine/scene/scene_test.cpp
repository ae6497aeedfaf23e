/*
 * Drives scene objects, components, routines, tweens and animation clips through the frames of a
 * test engine, and checks the state each leaves behind. The tests build objects in code or from
 * JSON, let time pass with `Step()` or `Wait()`, and then compare. `Probe` is the component they
 * observe: its lifecycle methods append words to a shared `Diary`, and its routine counts in
 * `number`. What takes effect only as a frame runs, such as destruction or loading a scene, has to
 * be checked after a step.
 */
#include "engine/scene/scene.h"

#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using support::Near;

struct Diary {
    std::string text;
};

// Empties the diary as it reads it, so each check sees only the words noted since the one before.
std::string TakeDiary() { return std::exchange(RunLocal<Diary>().text, ""); }

struct Probe : Component {
    static void Note(const char* word) { RunLocal<Diary>().text.append(word).append(" "); }

    // These names are the keys that the JSON in `ACopyRefersToItsOwnParts` sets the fields by.
    void Describe(Fields& fields) override { fields("number", number)("friend", buddy); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Never returns by itself, so it runs until its owner ends. It reaches `number` through
    // `this`, which does not keep the probe alive.
    Routine Tick(float seconds) {
        for (;;) {
            co_await WaitSeconds(seconds);
            ++number;
        }
    }

    int number = 0;
    Ref<Probe> buddy;
};

using Scenes = support::EngineTest;

TEST_F(Scenes, ComponentsLiveInOrderAndDieAtTheEndOfTheFrame) {
    const ObjectRef parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const ObjectRef child = SceneObject::Create("Child", parent);
    // Under an inactive parent not even `Awake` may run, hence the empty diary after a whole step.
    child->Add<Probe>();
    Step();
    EXPECT_EQ(TakeDiary(), "");

    parent->SetActive(true);
    Step();
    EXPECT_EQ(TakeDiary(), "awake enable start update late ");

    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    // The child is doomed both by itself and through its parent, and the parent twice, yet
    // "destroy" may be noted only once. Until the step ends the references still hold, and the
    // child gets a last update.
    child->Destroy();
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(TakeDiary(), "disable enable update late disable destroy ");
    EXPECT_FALSE(child);
    EXPECT_FALSE(parent);
}

TEST_F(Scenes, ReparentingKeepsTheWorldTransformAndAppends) {
    const ObjectRef parent = Build(
        R"({"name": "P", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [{"name": "A"}]})");
    const ObjectRef object = Build(R"({"name": "O", "position": [5, 0, 0], "rotation": [30, 200, 10]})");

    // The world offset is (4, 0, 0). The parent's turn of 90 degrees about y makes its own z axis
    // point along world x, and its scale of 2 halves the distance, which gives a local (0, 0, 2).
    object->SetParent(parent);

    EXPECT_TRUE(Near(object->Position(), {5, 0, 0}));
    EXPECT_TRUE(Near(object->LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(ToEuler(object->Rotation()), {30, 200, 10}));
    EXPECT_TRUE(Near(object->WorldScale(), Vec3(1)));
    EXPECT_EQ(parent->Child(1), object);
    // The parent would become a descendant of its own child.
    EXPECT_THROW(parent->SetParent(object), std::logic_error);
}

TEST_F(Scenes, RectanglesFollowTheirParent) {
    const ObjectRef root = Build(R"({"name": "R", "size": [200, 100], "children": [
        {"name": "Inset", "anchor": "stretch", "margin": [10, 20, 30, 0], "children": [
            {"name": "Corner", "anchor": "top-right", "position": [-5, -5]}]}]})");
    // Margins run left, top, right, bottom: 200 - 10 - 30 = 160 and 100 - 20 - 0 = 80. With the
    // root centred on the origin, the inset's top right corner is at (100 - 30, 50 - 20) = (70,
    // 30), and the corner's offset of -5 each way gives (65, 25).
    EXPECT_EQ(root->Find("Inset")->Size(), Vec2(160, 80));
    EXPECT_TRUE(Near(root->Find("Inset/Corner")->Position(), {65, 25, 0}));

    root->SetSize({400, 300});

    EXPECT_TRUE(Near(root->Find("Inset/Corner")->Position(), {165, 125, 0}));
}

TEST_F(Scenes, ACopyRefersToItsOwnParts) {
    RegisterComponent<Probe>("Probe");
    const ObjectRef original = Build(R"({"name": "T", "Probe": {"friend": "Part"},
        "children": [{"name": "Part", "active": false, "Probe": {"number": 3}}]})");
    // Changed after building, so that a copy made from the JSON instead of the living object would
    // show 3 and not 4.
    original->Find<Probe>("Part")->number += 1;

    const ObjectRef copy = original->Clone();

    EXPECT_EQ(copy->Name(), "T(Clone)(Clone)");
    EXPECT_EQ(copy->Get<Probe>()->buddy, copy->Find<Probe>("Part"));
    EXPECT_EQ(copy->Get<Probe>()->buddy->number, 4);
    EXPECT_FALSE(copy->Find("Part")->IsActive());
}

TEST_F(Scenes, ARoutineFollowsTheTimeScaleAndEndsWithItsOwner) {
    const Ref<Probe> probe = SceneObject::Create("O")->Add<Probe>();
    probe->StartRoutine(probe->Tick(1));
    Wait(2);
    EXPECT_EQ(probe->number, 2);

    // At this scale 4.9 seconds count as 0.98, just short of the next tick, and 0.2 more make
    // 1.02.
    Time::SetScale(0.2f);
    Wait(4.9f);
    EXPECT_EQ(probe->number, 2);
    Wait(0.2f);
    EXPECT_EQ(probe->number, 3);

    probe->Destroy();
    // Worth 1.2 scaled seconds, enough for one more tick if the routine were still waiting.
    Wait(6);  // A resumed routine would touch the freed probe.
}

TEST_F(Scenes, LoadingReplacesAllButKeptObjects) {
    m_dataDir.Write("Scenes/Next.template", R"({"name": "Next", "children": [{"name": "New"}]})");
    m_settings.resourceDir = m_dataDir.Path();
    Restart();
    const ObjectRef old = SceneObject::Create("Old");
    const ObjectRef kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    Scene::Current().Load("Next");
    Step();

    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scene::Current().Find("New")->IsActiveInHierarchy());

    // The call itself must not throw: a missing scene is reported by the step that carries out the
    // load.
    Scene::Current().Load("Missing");
    EXPECT_THROW(Step(), FatalError);
}

using Tweens = support::EngineTest;

TEST_F(Tweens, EndSilentlyWithTheirTargetOrOwner) {
    int calls = 0;
    const ObjectRef target = SceneObject::Create("Target");
    const Tween move = Tween::Move(target, {1, 0, 0}, 1).OnComplete(Unowned([&] { ++calls; }));
    // Counts only values near the end of the range, which a tween cut off early does not reach.
    const Tween value = Tween::Value(0, 1, 1, target->Bind([&](float v) { calls += v > 0.9f; }));
    const Tween loop = Tween::Wait(0.5f).SetLoops(Tween::kEndless).OnPassComplete(target->Bind([&] { ++calls; }));
    Wait(0.25f);

    target->Destroy();
    Wait(2);

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsPlaying() || value.IsPlaying() || loop.IsPlaying());
}

TEST_F(Tweens, ASequenceChainsFromWhereTheLastMemberEnded) {
    const ObjectRef object = SceneObject::Create("O");
    Vec3 atCompletion;
    Tween::Sequence()
        .Append(Tween::LocalMove(object, {2, 0, 0}, 0.5f))
        .Append(Tween::LocalMove(object, {2, 4, 0}, 0.5f).SetEase(Ease::Linear))
        .OnComplete(Unowned([&] { atCompletion = object->Position(); }));

    // Halfway through the second move. Had that one started from where the object was when the
    // sequence was built, x would be 1 here, not 2.
    Wait(0.75f);
    EXPECT_TRUE(Near(object->Position(), {2, 2, 0}, 0.01f));
    Wait(0.25f);
    EXPECT_EQ(atCompletion, Vec3(2, 4, 0));
}

TEST_F(Tweens, YoyosAndShakesComeBackToWhereTheyBegan) {
    const ObjectRef object = SceneObject::Create("O");
    // Two passes of 0.25 seconds, the second one backwards: 0.5 is reached at 0.25 and the scale
    // is back at 1 by 0.5.
    Tween::Scale(object, Vec3(0.5f), 0.25f).SetLoops(2, true);
    Tween::Shake(object, 1, 0.5f, 10, 90);

    Wait(0.25f);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(0.5f)));
    Wait(0.05f);
    EXPECT_FALSE(Near(object->Position(), Vec3(0)));
    Wait(0.25f);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(1)));
    EXPECT_TRUE(Near(object->Position(), Vec3(0)));
}

TEST_F(Tweens, AClipPlaysOnTopOfTheTransformWheneverItsObjectIsShown) {
    const ObjectRef object = Build(R"({"name": "O", "scale": 2, "Animation": {"tracks": [
        {"scale": [[0, 0], [1, 1, "Linear"]], "offset": [[0, [0, -8]], [1, 0, "Linear"]]}]}})");
    Wait(0.5f);
    object->SetLocalPosition(object->LocalPosition() + Vec3(3, 0, 0));
    // The clip's scale multiplies the object's own: 0.5 halfway through, times 2.
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(1)));
    Wait(1);
    EXPECT_TRUE(Near(object->Position(), {3, 0, 0}));

    object->SetActive(false);
    object->SetActive(true);

    // No frame has passed since the object was shown again, so the clip's first key must apply at
    // once, on top of the move by 3 made while it played.
    EXPECT_TRUE(Near(object->Position(), {3, -8, 0}));
}

TEST_F(Tweens, ANamedClipPutsBackWhatTheLastOneMoved) {
    const ObjectRef object = Build(R"({"name": "O", "scale": 2, "Animation": {"clips": {
        "hop": {"loop": true, "tracks": [{"offset": [[0, [0, 8]], [1, [0, 8]]], "opacity": [[0, 0.5]]}]},
        "grow": {"tracks": [{"scale": [[0, 1], [1, 3]]}]}}}})");
    const Ref<Animation> animation = object->Get<Animation>();
    animation->Play("hop");
    Wait(2);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(Near(object->Position(), {0, 8, 0}));

    // This clip has no offset or opacity track, so both must return to the object's own values.
    // Its last key stays in force after it ends, 3 times 2 being 6, until `Stop()` takes it off.
    animation->Play("grow");
    Wait(2);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(Near(object->Position(), Vec3(0)));
    EXPECT_EQ(object->Opacity(), 1);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(6)));

    animation->Stop();
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(2)));
}

}  // namespace
}  // namespace engine
