/*
 * These tests drive the shared services of a running game through Tools() and Main(): sound and
 * music, camera moves, pooled effects, picking, and the conversions of points, dates and plane
 * geometry. Most state lives in the main component, the preferences and the camera, so the order
 * of calls within a test matters. Wait() lets game time pass for sounds, moves and effects to end,
 * and Restart() makes the game read its preferences anew.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/wall_clock.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "framework/main_manager.h"
#include "framework/main_mono.h"
#include "framework/mouse_pos_handle.h"
#include "framework/tools_manager.h"
#include "support/bare_game_test.h"
#include "support/near.h"

namespace proDrav {
namespace {

using engine::Camera;
using engine::Unowned;
using support::Near;
namespace Prefs = engine::Prefs;

class Services : public support::BareGameTest {
protected:
    // Clips are compared by identity, so this relies on GetAudio handing out the same clip for a
    // sound each time.
    static int Playing(Sound sound) {
        return static_cast<int>(std::ranges::count_if(Main().Com->m_listAudio, [&](const auto& source) {
            return source->IsPlaying() && source->Clip() == Tools().GetAudio(sound);
        }));
    }

    static bool IsPlayingTune(const std::string& name) {
        const engine::AudioSource& source = *Main().Com->m_auBG;
        return source.IsPlaying() && source.Clip() == engine::Resources().Load<engine::AudioClip>("Audio/BGM/" + name);
    }

    // A posted event is only queued; the step makes the game handle it.
    void Point(engine::PointerEvent::Kind kind, Vec2 position) {
        engine::Input::PostPointer({.kind = kind, .position = position});
        Step();
    }
};

TEST_F(Services, EverySoundHasAClip) {
    // The range goes one beyond each end: 0 to 23 have a clip, -1 and 24 must give null.
    for (int index = -1; index <= 24; ++index) {
        EXPECT_EQ(Tools().GetAudio(static_cast<Sound>(index)) != nullptr, index >= 0 && index < 24) << index;
    }
}

TEST_F(Services, AFullPoolDropsSoundsUntilOneEnds) {
    const int pool = Main().Com->AudioNumber;
    Tools().PlayAudio(Sound::Button);
    // The button sound already holds one source, so of these requests the last finds none free and
    // is dropped, leaving pool - 1.
    for (int i = 0; i < pool; ++i) Tools().PlayAudio(Sound::Count);
    EXPECT_EQ(Playing(Sound::Count), pool - 1);

    // After a second the button sound has ended while the others still play, so exactly one source
    // is free again.
    Wait(1);
    Tools().PlayAudio(Sound::Count);
    EXPECT_EQ(Playing(Sound::Count), pool);
    // One call stops one source, not every source that plays the sound.
    Tools().StopAudio(Sound::Count);
    EXPECT_EQ(Playing(Sound::Count), pool - 1);

    // A looping sound plays on its own source outside the pool. Stopping the pool leaves it
    // running; only switching all sound off ends it.
    Tools().PlayAudio(Sound::Grass, true);
    Tools().StopAudtioAtAll();
    EXPECT_EQ(Playing(Sound::Count), 0);
    EXPECT_TRUE(Main().Com->m_auFrontLoop->IsPlaying());
    Tools().SwitchAudioAtAll(false);
    EXPECT_FALSE(Main().Com->m_auFrontLoop->IsPlaying());
}

TEST_F(Services, SoundAndMusicObeyTheirOwnSwitches) {
    EXPECT_TRUE(IsPlayingTune("MainBgm"));
    // "Voice" silences effects only, so the battle tune still starts.
    Prefs::SetInt("Voice", 0);
    Tools().PlayAudio(Sound::Boom);
    Tools().PlayBgAudio(Music::BattleBgm);
    EXPECT_EQ(Playing(Sound::Boom), 0);
    EXPECT_TRUE(IsPlayingTune("BattleBgm"));

    Prefs::SetInt("BgMusic", 0);
    // With music off in the preferences, the start must leave the source silent. Switching it on
    // later begins the main tune without another restart.
    Restart();
    EXPECT_FALSE(Main().Com->m_auBG->IsPlaying());
    Prefs::SetInt("BgMusic", 1);
    Tools().SwitchBgAudio(true);
    EXPECT_TRUE(IsPlayingTune("MainBgm"));

    // Switched on after a match, the music waits for the next battle.
    Prefs::SetInt("BgMusic", 0);
    Restart();
    Main().SetGameStep(GameStep::PauseBattleGame);
    Prefs::SetInt("BgMusic", 1);
    Tools().SwitchBgAudio(true);
    EXPECT_FALSE(Main().Com->m_auBG->IsPlaying());
    Tools().PlayBgAudio(Music::BattleBgm);
    EXPECT_TRUE(IsPlayingTune("BattleBgm"));
}

TEST_F(Services, TheCameraMakesOneMoveAtATime) {
    std::string arrivals;
    Tools().SetMandatoryCamera({0, 23, 0});
    Tools().SetCamera({0.2f, 23, 0});
    EXPECT_TRUE(Near(Tools().GetCameraPos(), {0.2f, 23, 0}));

    Tools().SetAnimCameraPos({5, 23, 0}, 1, Unowned([&] { arrivals += 'a'; }));
    // A move is under way, so this one is refused: it neither takes over nor reports an arrival.
    // The SetCamera below is ignored for the same reason, and the camera ends at 5.
    Tools().SetAnimCameraPos({9, 23, 0}, 0.1f, Unowned([&] { arrivals += 'x'; }));
    Tools().SetCamera({0.3f, 23, 0});
    Wait(1);
    EXPECT_TRUE(Near(Tools().GetCameraPos(), {5, 23, 0}));

    Tools().SetAnimCameraPos({9, 23, 9}, 5, Unowned([&] { arrivals += 'x'; }));
    // A shake cuts the five-second move short and returns the camera to where it stood, at 5. The
    // move's callback never runs, so only the 'a' remains.
    Tools().CameraShake(0.5f, 0.7f);
    Wait(6);
    EXPECT_TRUE(Near(Tools().GetCameraPos(), {5, 23, 0}));
    Tools().SetCamera({7, 23, 0});
    Wait(0.2f);
    EXPECT_TRUE(Near(Tools().GetCameraPos(), {7, 23, 0}));
    EXPECT_EQ(arrivals, "a");
}

TEST_F(Services, ANewZoomTakesOverFromASlowerOne) {
    Tools().AnimSetCamOrthographicSize(9, 1);
    Tools().AnimSetCamOrthographicSize(3, 0.1f);
    // Two seconds outlast both zooms, so a slower one still running would have left the size at 9.
    Wait(2);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 3);
}

TEST_F(Services, PooledEffectsAreReusedOnlyOnceHiddenAndNeverAfterTearDown) {
    const auto show = [](float x) { return Tools().ShowEffectPool("Screen/ExplodeEffec", {x, 0, 0}, {}, 0.8f); };
    const ObjectRef first = show(1);
    Wait(0.5f);
    // The first effect shows until 0.8 s and this one starts at 0.5 s, so it can't share the
    // object. At 1.0 s the first is hidden and gets reused, while the second shows until 1.3 s.
    const ObjectRef second = show(2);
    EXPECT_NE(first, second);
    Wait(0.5f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(show(3), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(Near(first->Position(), {3, 0, 0}));

    Wait(0.5f);
    const ObjectRef oneShot = Tools().ShowEffect("Screen/PropsCreate", {}, {}, 0);
    Main().RemoveAtAll();
    // This is asked for right after the tear-down and before a frame has passed. The pool must
    // already have forgotten the old objects, or the new effect would vanish with them in the next
    // step.
    const ObjectRef fresh = show(4);
    Step();
    EXPECT_FALSE(first || second || oneShot);
    ASSERT_TRUE(fresh);
    Wait(1);
    EXPECT_EQ(show(5), fresh);
    EXPECT_FALSE(Tools().ShowEffectPool("Missing", {}, {}, 1));
}

TEST_F(Services, APressPicksTheWorldUnlessTheInterfaceTakesIt) {
    using enum engine::PointerEvent::Kind;
    const Vec2 centre = engine::Screen::CanvasSize() / 2.0f;
    const ObjectRef box = Build(R"({"name": "Box", "BoxCollider": {}})");
    const MousePosHandle& picking = Main().MousePos();

    Point(Press, centre);
    EXPECT_EQ(picking.GetPicked(), box);
    Point(Release, centre);
    EXPECT_FALSE(picking.GetIsPicking() || picking.GetPicked());

    // The cover lies on the canvas over the centre only, so a press there goes to the interface
    // although the box is still behind it.
    Build(R"({"name": "Cover", "size": 100, "Blocker": {}})", Main().Com->m_tranCanvas);
    Point(Press, centre);
    EXPECT_FALSE(picking.GetIsPicking());
    Point(Release, centre);

    // This point is outside the cover and has no collider beneath: picking begins, but nothing is
    // picked.
    Point(Press, {10, 10});
    EXPECT_TRUE(picking.GetIsPicking());
    EXPECT_FALSE(picking.GetPicked());
}

TEST_F(Services, WorldPointsMapOntoPanelsFromTheirCentre) {
    // The aspect is about 2.081, and topRight is the corner of the camera's view. Each mapping
    // fixes one half-extent and derives the other: a half width of 1124 gives a height of about
    // 540, a half height of 540 gives a width of about 1124, and a half height of 1124 gives about
    // 2339.
    const float aspect = 1280.0f / 615;
    const float half = Camera::Main()->OrthographicSize();
    const Vec3 topRight{half * aspect, 0, half};
    EXPECT_TRUE(Near(Tools().Pos3D2PanelLandscapeWidth2248(topRight), {1124, 1124 / aspect, 0}, 0.1f));
    EXPECT_TRUE(Near(Tools().Pos3D2PanelLandscape(topRight), {540 * aspect, 540, 0}, 0.1f));
    EXPECT_TRUE(Near(Tools().Pos3D2Panel(topRight), {1124 * aspect, 1124, 0}, 0.1f));
}

TEST_F(Services, DatesSurviveTheirTextAndBadTextsGiveTheEarliest) {
    const engine::DateTime date{2024, 3, 5, 9, 7, 0};
    EXPECT_EQ(Tools().DateTime2String(date), "2024#3#5#9#7#0");
    EXPECT_EQ(Tools().String2DateTime("2024#3#5#9#7#0"), date);
    // In turn: nothing at all, too few parts, 29 February in a year without one, and a part that
    // isn't a number.
    for (const char* text : {"", "2024#3#5", "2023#2#29#0#0#0", "x#3#5#9#7#0"}) {
        EXPECT_EQ(Tools().String2DateTime(text), engine::DateTime{}) << text;
    }
}

TEST_F(Services, PlaneGeometry) {
    struct Case {
        Vec2 a1, a2, b1, b2, crossing;
    };
    const auto ground = [](Vec2 point) { return Vec3(point.x, 0, point.y); };
    // An empty crossing stands for the zero vector, the answer when there is none. The cases cover
    // vertical and steep segments, the same pair in swapped order, parallel and collinear ones. In
    // the last, the lines meet at (2.5, 2.5), but the first segment ends at (1, 1).
    for (const Case& each : std::vector<Case>{
             {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}},
             {{1, 0}, {1, 4}, {0, 1}, {2, 3}, {1, 2}},
             {{0, 1}, {2, 3}, {1, 0}, {1, 4}, {1, 2}},
             {{0, 0.1f}, {3, 0.1f}, {0.3f, -1}, {1.3f, 2}, {2.0f / 3, 0.1f}},
             {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {}},
             {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {}},
             {{0, 0}, {1, 1}, {0, 5}, {5, 0}, {}},
         }) {
        EXPECT_TRUE(Near(Tools().GetIntersectionXZ(ground(each.a1), ground(each.a2), ground(each.b1), ground(each.b2)),
                         ground(each.crossing)));
    }

    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(Tools().IsInSidePloy(square, {0.5f, 0.5f}));
    // Points on the border are not treated alike: the right edge counts as inside, the left edge
    // as outside.
    EXPECT_TRUE(Tools().IsInSidePloy(square, {1, 0.5f}));
    EXPECT_FALSE(Tools().IsInSidePloy(square, {0, 0.5f}));
    EXPECT_FALSE(Tools().IsInSidePloy(square, {2, 0.5f}));

    // The first call takes its angle in degrees and the second in radians.
    EXPECT_TRUE(Near(Tools().RotaFormCenterXZ(90, {1, 7, 0}), {0, 7, 1}));
    EXPECT_TRUE(Near(Tools().rtRoundLine({0, 0, 3}, {1, 0, 2}, glm::radians(90.0f)), {0, 1, 2}));
}

}  // namespace
}  // namespace proDrav
