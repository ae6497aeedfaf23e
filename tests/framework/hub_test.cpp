/*
 * Checks the services shared by the whole game: saved first-run values, frame and timer events,
 * delayed calls, named actions, tweens, singletons, file scrambling and tutorial tracks. Most
 * tests register callbacks that each append a letter to one string, step a known number of frames
 * and compare the string, so it proves both which callbacks ran and in what order. Frames have a
 * fixed length of a sixtieth of a second, which makes the counts exact.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/host/input.h"
#include "engine/storage/prefs.h"
#include "framework/func_event.h"
#include "framework/g_tween.h"
#include "framework/main_manager.h"
#include "framework/singleton.h"
#include "framework/tools_manager.h"
#include "support/bare_game_test.h"
#include "systems/guidance_handle.h"
#include "ui/developer/panel_editor.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

using engine::Unowned;
using testing::ElementsAre;
namespace Prefs = engine::Prefs;

class Hub : public support::BareGameTest {
protected:
    Callback<> Note(char mark) {
        return Unowned([this, mark] { m_notes += mark; });
    }
    // Empties the notes as it returns them, so each check sees only what happened since the last
    // one.
    std::string Take() { return std::exchange(m_notes, ""); }

    std::string m_notes;
};

TEST_F(Hub, FirstRunValuesAreWrittenOnceUnlessTheMarkerIsLost) {
    EXPECT_EQ(Data().GetGold(), 20);
    PressKey("P");
    Restart();
    // The 1000 from the P key outlive the restart, and the first-run values do not overwrite them.
    EXPECT_EQ(Data().GetGold(), 1020);
    EXPECT_EQ(Logged("首次进入"), 1);

    // This entry is the marker: at 0 the next start counts as the first again and sets the gold
    // back to 20.
    Prefs::SetInt("MyBest", 0);
    Restart();
    EXPECT_EQ(Data().GetGold(), 20);
}

TEST_F(Hub, DebugKeysActTogetherAfterTheFrameAndOutsideAMatch) {
    const int gold = Data().GetGold();
    // A 'u' means that the listener still saw the old gold, so the keys act after it. A 'p' means
    // that the gold changed before the panel was open, although P is the last key posted.
    Main().RegisterUpdate(Unowned([&] { m_notes += Data().GetGold() == gold ? 'u' : '?'; }));
    Data().RegisterMoneyChange(
        Unowned([&](const std::string&) { m_notes += UI().GetPanel<PanelEditor>() ? '?' : 'p'; }));
    for (const char* key : {"K", "Y", "T", "H", "E", "W", "Q", "Space", "P"}) engine::Input::PostKey(key);
    Step();

    EXPECT_EQ(Take(), "up");
    EXPECT_EQ(Data().GetGold(), gold + 1000);
    EXPECT_TRUE(UI().GetPanel<PanelEditor>());
}

TEST_F(Hub, TimersFollowTheTimeScaleAndFramesDoNot) {
    Main().RegisterOneSecond(Note('s'));
    Main().RegisterFixedTime(Note('t'));
    Main().RegisterUpdate(Note('u'));
    engine::Time::SetScale(0.2f);
    Wait(10);

    // Ten real seconds at scale 0.2 are two scaled ones: two ticks of a second and 40 of 0.05.
    // Frames ignore the scale, so there are 10 * 60 = 600.
    EXPECT_EQ(std::ranges::count(m_notes, 's'), 2);
    EXPECT_NEAR(std::ranges::count(m_notes, 't'), 40, 1);
    EXPECT_EQ(std::ranges::count(m_notes, 'u'), 600);
}

TEST_F(Hub, AFrameRunsPhysicsDelaysListenersAndAfterFrameInThatOrder) {
    // Registered against the expected order, so that the result cannot come from the order of
    // registration.
    Main().RegisterLateUpdate(Note('l'));
    Main().RegisterUpdate(Note('u'));
    Main().RegisterFixedUpdate(Note('f'));
    Tools().DelayCall(0, Note('d'));
    Step();
    EXPECT_EQ(Take(), "fdul");
}

TEST_F(Hub, ARaiseKeepsToTheListenersItBeganWith) {
    const Callback<> removed = Note('r');
    const Callback<> added = Note('a');
    // In the first frame "r" still runs and "a" does not yet. This listener then registers "a"
    // again in each frame; two marks after two more frames show that a repeated registration adds
    // no second call.
    Main().RegisterUpdate(Unowned([&] {
        Main().UnregisterUpdate(removed);
        Main().RegisterUpdate(added);
    }));
    Main().RegisterUpdate(removed);
    Step();
    EXPECT_EQ(Take(), "r");
    Step(2);
    EXPECT_EQ(Take(), "aa");
}

TEST_F(Hub, SettingThePhaseRaisesItEveryTimeAndAfterStoringIt) {
    Main().RegisterGameStep(Unowned([&](GameStep step) { m_notes += Main().GetGameStep() == step ? 'y' : 'n'; }));
    Main().SetGameStep(GameStep::FinishBattleGame);
    Main().SetGameStep(GameStep::FinishBattleGame);
    // Invoking raises the event without storing the phase, so the listener still reads the old one
    // and notes 'n'.
    Main().InvokeGameStep(GameStep::Ready);
    EXPECT_EQ(Take(), "yyn");
}

TEST_F(Hub, DelayedCallsRunOnTheirFrameInSchedulingOrderScaledFirst) {
    // 15.5 seconds are 930 frames, so nothing may run in the first 929. Scaled calls go first,
    // although "c" was scheduled before them, and calls with no delay made by "b" still run in the
    // same frame, each after the others of its kind.
    Tools().DelayCallUnScale(15.5f, Note('c'));
    Tools().DelayCall(15.5f, Note('a'));
    Tools().DelayCall(15.5f, Unowned([&] {
                          m_notes += 'b';
                          Tools().DelayCallUnScale(0, Note('d'));
                          Tools().DelayCall(0, Note('B'));
                      }));
    Step(929);
    EXPECT_EQ(Take(), "");
    Step();
    EXPECT_EQ(Take(), "abBcd");

    // At scale 0 scaled time stands still, so only the unscaled call comes due.
    engine::Time::SetScale(0);
    Tools().DelayCall(0.1f, Note('s'));
    Tools().DelayCallUnScale(0.1f, Note('u'));
    Wait(1);
    EXPECT_EQ(Take(), "u");
}

TEST_F(Hub, ADelayedCallMayCancelItselfALaterOneOrAll) {
    strDelay self;
    strDelay later;
    // The call no longer counts as pending while it runs. Its mark is too long to be stored inside
    // the string object, so reading it after the removal would touch freed memory if removing
    // destroyed the running callback.
    self = Tools().DelayCall(0, Unowned([&, mark = std::string(64, 'a')] {
                                 EXPECT_FALSE(self.IsPending());
                                 Tools().RemoveDelay(self);
                                 Tools().RemoveDelay(later);
                                 m_notes += mark.back();
                             }));
    later = Tools().DelayCall(0, Note('x'));
    Tools().DelayCall(0, Unowned([&] {
                          // Drops the calls still waiting, the unscaled one included, but not the
                          // one scheduled after it.
                          Tools().RemoveAllDelay();
                          Tools().DelayCall(1, Note('b'));
                      }));
    Tools().DelayCall(0, Note('x'));
    const strDelay dropped = Tools().DelayCallUnScale(0.5f, Note('x'));
    EXPECT_TRUE(dropped.IsPending());

    Step();
    EXPECT_FALSE(dropped.IsPending());
    // Removing a call that is already gone, or an empty handle, does nothing.
    Tools().RemoveDelay(dropped);
    Tools().RemoveDelay({});
    Wait(2);
    EXPECT_EQ(Take(), "ab");
}

TEST_F(Hub, ADelayedCallEndsWithItsOwnerAndOneThatThrowsSparesTheRest) {
    auto owner = std::make_unique<engine::Tracked>();
    // Bound to its owner, the call is dropped with it and its captures are not used again.
    const strDelay orphan = Tools().DelayCall(0, owner->Bind([&] { m_notes += 'x'; }));
    owner.reset();
    EXPECT_FALSE(orphan.IsPending());

    // One log entry after three frames shows that a call that throws is not tried again, and "a"
    // still runs after it.
    Tools().DelayCall(0, [] { throw std::runtime_error("once"); });
    Tools().DelayCall(0, Note('a'));
    Step(3);
    EXPECT_EQ(Take(), "a");
    EXPECT_EQ(TakeLog(engine::LogLevel::Exception).size(), 1U);
}

TEST_F(Hub, ANamedActionMayRemoveItselfWhileItRuns) {
    FuncEvent::RegisterAction("Host", "act", [](int) { return 1; });
    // Registering the same name again replaces the action, hence 6 and not 1. The action reads its
    // values after removing itself, so they must live until it returns. Unknown names give the
    // fallback -1.
    FuncEvent::RegisterAction("Host", "act", [values = std::vector{5, 6}](int index) {
        FuncEvent::RemoveAction("Host");
        return values[index];
    });
    EXPECT_EQ(FuncEvent::InvokeAction("Host", "other", 1, -1), -1);
    EXPECT_EQ(FuncEvent::InvokeAction("Host", "act", 1, -1), 6);
    EXPECT_EQ(FuncEvent::InvokeAction("Host", "act", 1, -1), -1);
}

TEST_F(Hub, TweenShortcutsKeepTheirTimes) {
    float value = 0;
    // The tween starts at 0.5 and lasts 1 second: still 0 at 0.45, and 10 at 1.55. The loop marks
    // 1.5 and 3.0 and is stopped at 3.05, with "c" falling between its two marks.
    GTween::Insert({GTween::To(0, 10, 1, Unowned([&](float now) { value = now; }))}, Note('c'), 2, 0.5f);
    engine::Tween loop = GTween::DelayLoop(1.5f, Note('l'), -1);
    Wait(0.45f);
    EXPECT_EQ(value, 0);
    Wait(1.1f);
    EXPECT_EQ(value, 10);
    Wait(1.5f);
    loop.Stop();
    Wait(3);
    EXPECT_EQ(Take(), "lcl");
}

// Init asks for its own instance, which must neither deadlock nor start a second Init. The pause
// gives other threads time to arrive before the count is raised.
struct SlowService final : Singleton<SlowService> {
    void Init() override {
        nested = &Instance();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++inits;
    }

    SlowService* nested = nullptr;
    int inits = 0;
};

TEST_F(Hub, ASingletonIsInitialisedOnceBeforeAnyThreadSeesIt) {
    std::atomic<int> ready = 0;
    {
        std::vector<std::jthread> threads;
        // Each thread adds the count that it sees: an unfinished instance would add 0 and a second
        // Init would add too much. The threads are joined at the end of this scope, before the sum
        // is read.
        for (int i = 0; i < 4; ++i) threads.emplace_back([&] { ready += SlowService::Instance().inits; });
    }
    EXPECT_EQ(ready, 4);
    EXPECT_EQ(SlowService::Instance().nested, &SlowService::Instance());
}

TEST_F(Hub, AScrambledFileDecodesToItsOldBytes) {
    // The length is given because the text contains a zero byte, where a plain literal would end.
    const std::string plain("more than a key\0\xff", 17);
    const std::string path = m_dataDir.Write("secret", plain);
    ASSERT_TRUE(ToolsManager::EncryptFile(path));
    std::string bytes = *engine::ReadFile(path);
    EXPECT_NE(bytes, plain);
    EXPECT_EQ(ToolsManager::Decode(bytes), plain);
}

TEST_F(Hub, ATutorialTrackShowsEachOfItsStepsOnce) {
    using enum GuidanceStep;
    std::vector<GuidanceStep> shown;
    Main().Guidance().showStep = Unowned([&](GuidanceStep step) { shown.push_back(step); });
    // The stored number is the progress of a track, so 0 starts both from their first step.
    for (const char* track : {"GuidancePanelEgg", "GuidancePanelGame"}) Prefs::SetInt(track, 0);

    // If this counted, the first egg step would be skipped.
    Main().FinishGuidance(NewGuidance::GuidancePanelEgg);  // Nothing has been checked yet.
    for (const NewGuidance track : {NewGuidance::GuidancePanelEgg, NewGuidance::GuidancePanelGame, NewGuidance::Not}) {
        // The limit of 3 keeps a track that does not end from hanging the test; the egg track
        // stops by itself at its third check.
        for (int i = 0; i < 3 && Main().CheckGuidance(track); ++i) Main().FinishGuidance(track);
    }
    EXPECT_THAT(shown, ElementsAre(GuidancePanelEgg1, GuidancePanelEgg2, GuidancePanelGame));
    EXPECT_EQ(Prefs::GetInt("GuidancePanelEgg"), 2);
}

}  // namespace
}  // namespace proDrav
