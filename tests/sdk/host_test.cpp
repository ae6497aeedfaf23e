/*
 * Drives the game's calls to its host and the host's answers back, with a spy placed between the
 * two. Operations of KivGame pass through HostBridge to the Spy, which writes each call down as
 * text, keeps the callback proxy it carried and then forwards the call or withholds it. Tests
 * answer through such a proxy from a second thread, and the effects show up on the main thread
 * only after a Step(). The shared state is m_spy and m_paid, and a Restart() builds a new game
 * with a new spy. The last tests leave the host aside and check the order and failure rules of the
 * main thread dispatcher.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/game.h"
#include "engine/core/frame_time.h"
#include "engine/host/host_bridge.h"
#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "host/activity.h"
#include "online/user_info_singleton.h"
#include "sdk/kiv_game.h"
#include "sdk/kiv_user_manager.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/native/kiv_sdk.h"
#include "sdk/ui_handle.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using namespace proDrav;
using standins::VideoAnswer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kNoVideo = "暂无视频广告，请稍后再试";
/// One frame for the hand-over, a tenth of a second, and one for the rounding.
constexpr int kRewardFrames = 8;

// Visitor that turns one host argument into text for the call list. A 64-bit value gets the suffix
// L, so that a call which passes 5 as an int can be told from one that passes it as a long. The
// plain overloads win over the template, which takes the remaining types.
struct Spell {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(std::int64_t value) const { return fmt::format("{}L", value); }
    std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    std::string operator()(const HostHandle& proxy) const { return proxy->TypeName(); }
    std::string operator()(auto value) const { return fmt::format("{}", value); }
};

/// Stands between the game and the stand-in host, and notes what passes.
class Spy final : public HostObject {
public:
    Spy() : HostObject("Spy") {}

    // The call is written down before it is forwarded, so a host that answers at once finds it
    // already in the list. The reference into calls is last used before the forwarding, because a
    // nested call could grow the vector and move its elements.
    HostValue Invoke(std::string_view method, const HostArguments& arguments) override {
        std::string& call = calls.emplace_back(method);
        for (const HostValue& argument : arguments) {
            call.append(" ").append(std::visit(Spell(), argument));
            // A later call of the same method replaces its proxy, so a test that needs several of
            // them must copy each one out in between.
            if (const auto* proxy = std::get_if<HostHandle>(&argument)) proxies[std::string(method)] = *proxy;
        }
        // Only calls whose first argument is a callback are held back, and they return an empty
        // value. Queries such as isReady still get the host's real answer while holdsAnswers is
        // set.
        const bool isWithheld = holdsAnswers && !arguments.empty() && std::holds_alternative<HostHandle>(arguments[0]);
        return isWithheld ? HostValue() : host->Invoke(method, arguments);
    }

    std::shared_ptr<standins::Activity> host = standins::Activity::Current();
    std::vector<std::string> calls;
    std::map<std::string, HostHandle> proxies;
    bool holdsAnswers = false;
};

class HostThreads : public support::GameTest {
protected:
    // The spy goes in after the game is built but before its first frame, so that the calls of
    // that frame pass through it too. HostBridge is given the shared pointer and m_spy is only a
    // view of it. Without a host nothing is installed and m_spy is not updated, so a test must not
    // use it then.
    std::unique_ptr<engine::Run> MakeRun() override {
        auto game = std::make_unique<Game>(m_settings, m_firstScene);
        if (m_settings.hasHost) {
            const auto spy = std::make_shared<Spy>();
            HostBridge::SetPlayerField(HostBridge::kCurrentActivity, spy);
            m_spy = spy.get();
        }
        game->Step();
        return game;
    }

    void OpenAd() {
        // The thread is noted when the request is made, so the reward can check that it arrives on
        // that same thread even if the answer came from another one.
        KivGame::OpenAd(Unowned([this, mainThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ++m_paid;
        }));
    }

    /// Answers the latest call of a host method, from another thread.
    template <class... Args>
    void Answer(const std::string& request, const char* method, Args... args) {
        // The join comes before the frame: the answer has been delivered in full when Step() runs,
        // and the captured references stay valid. The request must have been recorded before,
        // because at() throws inside the thread if it was not, and that ends the program.
        std::jthread([&] { m_spy->proxies.at(request)->Call(method, args...); }).join();
        Step();
    }

    static std::string Toast() { return IsShown("Overlay/Toast") ? TextOf("Overlay/TxtToast") : ""; }

    // The server has to exist before the restart, since its address is a setting. The closing
    // ServerLogins() throws away any logins of the start-up, so that a test sees just those it
    // causes itself.
    void ServeAccounts() {
        m_server.emplace().Set(std::string(UserInfoSingleton::kLoginPath), {{R"({"code":0,"data":{"user_id":42}})"}});
        m_settings.accountUrl = m_server->Url();
        Restart();
        ServerLogins();
    }

    /// The bodies of the logins that the account server has got since the last call.
    std::vector<std::string> ServerLogins() {
        // Frames run until the server has answered, so requests still on their way are counted.
        // Requests to other paths are taken as well and dropped.
        support::StepUntilAnswered([this] { Step(); });
        std::vector<std::string> logins;
        for (const auto& request : m_server->TakeRequests()) {
            if (request.target == UserInfoSingleton::kLoginPath) logins.push_back(request.body);
        }
        return logins;
    }

    std::string m_firstScene = "MainScene";
    std::optional<support::LoopbackServer> m_server;
    Spy* m_spy = nullptr;
    int m_paid = 0;
};

TEST_F(HostThreads, EveryOperationReachesItsHostMethodWithItsArgumentsInOrder) {
    const std::string reward = " com.kivora.plexaplayer.listen.RewardListener";
    const std::string login = " com.kivora.plexaplayer.listen.UserCenterApiListener";
    // Each row pairs an operation with the single call it must cause. Shock(200, 3) arrives as "3
    // 200" because the host takes the two numbers in the opposite order, and the time of
    // 5'000'000'000 does not fit an int and so is marked L.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { KivGame::OpenAd(nullptr); }, "ShowRewardVideoAd" + reward},
        {KivGame::OpenAdBanner, "ShowBannerAd"},
        {[] { KivGame::OpenAdNativeBanner(7); }, "ShowNativeBannerAd 7"},
        {KivGame::CloseAdBanner, "closeBannerAd"},
        {KivGame::OpenAdInters, "ShowInterstitialAd"},
        {KivGame::OpenAdNativeInters, "ShowNativeInterstitialAd"},
        {KivGame::OpenAdSplash, "ShowSplashAd"},
        {[] { KivGame::OpenAdExpress(1, 2, 3, 4); }, "ShowNativeAd 1 2 3 4"},
        {[] { KivGame::OpenAdExpressV2(1, 2, 3, 4); }, "ShowNativeAdV2 1 2 3 4"},
        {KivGame::ClostExpressAd, "closeNativeAd"},
        {[] { KivGame::ShowToast("hi"); }, "showToast 'hi'"},
        {[] { KivGame::Shock(200, 3); }, "shock 3 200"},
        {[] { EXPECT_TRUE(KivGame::IsAdReady()); }, "isReady"},
        {[] { KivGame::DoLogin(nullptr, nullptr); }, "doLogin" + login},
        {[] { KivGame::DoGetTokenAndSsoid(nullptr, nullptr); }, "doGetTokenAndSsoid" + login},
        {[] { KivGame::DoGetUserInfo(nullptr, nullptr); }, "doGetUserInfo" + login},
        {[] { KivGame::DoExit(nullptr, nullptr); }, "doExit" + login},
        {KivGame::JumpLeisureSubject, "jumpLeisureSubject"},
        {KivGame::ShowPrivacyPolicy, "showPrivacyPolicy"},
        {KivGame::ShowUserAgreement, "showUserAgreement"},
        {KivGame::ShowFeedback, "showFeedback"},
        {[] { EXPECT_EQ(KivGame::GetPlatformName(), "desktop"); }, "queryPlatform"},
        {[] { KivGame::GameLevelEvent("a", 1, 5'000'000'000, "b"); }, "gameLevelEvent 'a' 1 5000000000L 'b'"},
        {[] { KivGame::OrdinaryEvent("a"); }, "ordinaryEvent 'a'"},
        {[] { EXPECT_EQ(KivGame::GetBangHeight(), 0); }, "obtainBangsHeight"},
    };
    // Shock asks this preference first. With 0 nothing reaches the host, which is checked after
    // the table.
    Prefs::SetInt("Shark", 1);
    for (const auto& [operation, expected] : cases) {
        m_spy->calls.clear();
        operation();
        EXPECT_THAT(m_spy->calls, ElementsAre(expected));
    }

    Prefs::SetInt("Shark", 0);
    m_spy->calls.clear();
    KivGame::Shock(200, 3);
    EXPECT_THAT(m_spy->calls, IsEmpty());
    Step();
}

TEST_F(HostThreads, TheBridgeRefusesUnknownMethodsAndOtherTypes) {
    // These calls skip the spy and go to the host directly: an unknown method, one argument too
    // few, a 64-bit value where an int belongs, and a text result asked for as an int.
    EXPECT_THROW(m_spy->host->Call("noSuchMethod"), HostError);
    EXPECT_THROW(m_spy->host->Call("shock", 1), HostError);
    EXPECT_THROW(m_spy->host->Call("shock", 1, std::int64_t{2}), HostError);
    EXPECT_THROW(m_spy->host->Call<int>("queryPlatform"), HostError);
}

TEST_F(HostThreads, NamedMessagesReachTheBridgeOnTheMainThread) {
    std::jthread([] {
        HostBridge::SendMessage("AndroidManaager", "AndroidToPlexaParameter", "hello");
        HostBridge::SendMessage("Nobody", "AndroidToPlexa");
    }).join();
    // The messages were sent before the join, yet nothing has been invoked. They are delivered in
    // the next frame, and a receiver that does not exist costs only a log entry.
    EXPECT_EQ(Logged("Invoke AndroidToPlexa"), 0);
    Step();
    EXPECT_EQ(Logged("Invoke AndroidToPlexaParameter:hello"), 1);
    EXPECT_EQ(Logged("Nothing named 'Nobody'"), 1);
}

TEST_F(HostThreads, AVideoPaysOnceAndOnlyForSuccess) {
    const struct {
        VideoAnswer answer;
        int paid, repeats;
        std::string toast;
    } cases[] = {{VideoAnswer::Success, 1, 0, ""},
                 {VideoAnswer::Twice, 1, 1, ""},
                 {VideoAnswer::Silent, 0, 0, ""},
                 {VideoAnswer::Fail, 0, 0, kNoVideo}};
    // With game time standing still, the reward delay and the toast still have to run out.
    Time::SetScale(0);
    // Fail comes last because its toast is still up a second later and could spoil the empty toast
    // that the other cases expect.
    for (const auto& expected : cases) {
        m_paid = 0;
        m_spy->host->SetVideoAnswer(expected.answer);
        OpenAd();
        // Of the 8 frames one is the hand-over, six are the tenth of a second and one is for
        // rounding. After 6 nothing may be paid yet, and after 8 the payment must be there.
        Step(kRewardFrames - 2);
        EXPECT_EQ(m_paid, 0);
        Step(2);
        EXPECT_EQ(m_paid, expected.paid);
        // A second payment, if Twice caused one, would have come by the end of this second. The
        // repeat has to appear as one error in the log instead.
        Wait(1);
        EXPECT_EQ(m_paid, expected.paid);
        EXPECT_EQ(TakeLog(LogLevel::Error), std::vector<std::string>(expected.repeats, "Android 重复调用"));
        EXPECT_EQ(Toast(), expected.toast);
    }
    Wait(2);
    EXPECT_EQ(Toast(), "");
}

TEST_F(HostThreads, ALateSuccessStillPaysAfterOtherAnswers) {
    m_spy->holdsAnswers = true;
    OpenAd();
    // The answer is compared with its letter case, so "Success" counts as a failure and shows the
    // toast. It does not use up the request: the same proxy still pays for "success" later on.
    Answer("ShowRewardVideoAd", "CallBack", std::string("Success"));
    EXPECT_EQ(Toast(), kNoVideo);
    Wait(5);
    EXPECT_EQ(m_paid, 0);

    Answer("ShowRewardVideoAd", "CallBack", std::string("success"));
    Step(kRewardFrames);
    EXPECT_EQ(m_paid, 1);
}

TEST_F(HostThreads, EachRequestPaysOnceWhileAnswersRaceTheFrames) {
    constexpr int kRequests = 8;
    SetLogEcho(LogLevel::Exception);
    m_spy->holdsAnswers = true;
    std::vector<HostHandle> proxies;
    for (int i = 0; i < kRequests; ++i) {
        OpenAd();
        proxies.push_back(m_spy->proxies.at("ShowRewardVideoAd"));
    }
    // The handles now live only in the local list and in the copies that the threads take.
    m_spy->proxies.clear();
    {
        const auto answerAll = [proxies] {
            for (const HostHandle& proxy : proxies) proxy->Call("CallBack", std::string("success"));
        };
        // Three threads each answer all 8 requests, 24 answers in total, while the main thread
        // runs frames. The threads are joined where the block ends, so the frames after it see
        // every answer: 8 pay and the other 16 are logged as repeats.
        const std::jthread threads[] = {std::jthread(answerAll), std::jthread(answerAll), std::jthread(answerAll)};
        Step(20);
    }
    Step(kRewardFrames);
    EXPECT_EQ(m_paid, kRequests);
    EXPECT_EQ(Logged("Android 重复调用"), 2 * kRequests);
}

TEST_F(HostThreads, TheVideoCardPaysWhenItHasRunAndNotWhenItIsClosed) {
    m_spy->host->SetVideoAnswer(VideoAnswer::Card);
    OpenAd();
    Wait(1);
    // Skipping ends the video like a failure, with the toast and without payment, and the waits
    // show that no reward follows later.
    Tap("Overlay/Video/BtnSkip");
    Wait(1);
    EXPECT_EQ(Toast(), kNoVideo);
    Wait(3);
    EXPECT_EQ(m_paid, 0);

    OpenAd();
    OpenAd();  // Refused, and no harm to the first.
    // After 2.5 seconds the card is still running and unpaid. One second later it has closed by
    // itself and paid for the first request alone.
    Wait(2.5f);
    EXPECT_TRUE(IsShown("Overlay/Video"));
    EXPECT_EQ(m_paid, 0);
    Wait(1);
    EXPECT_FALSE(IsShown("Overlay/Video"));
    EXPECT_EQ(m_paid, 1);
}

TEST_F(HostThreads, NoticesOutliveTheSceneAndCloseByTheirButtons) {
    m_firstScene = Game::kFirstScene;
    Restart();
    for (const char* button : {"BtnDismiss", "BtnUnderstood"}) {
        KivGame::ShowPrivacyPolicy();
        Wait(0.5f);
        Tap(fmt::format("Overlay/PrivacyPolicy/{}", button));
        EXPECT_FALSE(IsShown("Overlay/PrivacyPolicy"));
    }
    KivGame::ShowFeedback();
    // The notice belongs to the overlay and not to the scene, so it must still be there once the
    // new scene is in, and the bridge must still answer.
    Scene::Current().Load("MainScene");
    Step(2);
    EXPECT_TRUE(IsShown("Overlay/Feedback"));
    EXPECT_EQ(KivGame::GetPlatformName(), "desktop");
}

TEST_F(HostThreads, TheLibrarysToastShowsOnTheHost) {
    KivSdk::showToast("数据获取异常");
    Step();
    EXPECT_EQ(Toast(), "数据获取异常");
}

TEST_F(HostThreads, TheNativeVideoPaysOnTheMainThread) {
    KivGame::OpenMaiLiangAd(Unowned([this] { ++m_paid; }));
    while (!MainThreadDispatcher::allowDispatch()) std::this_thread::yield();
    // The loop above has waited until the library's thread queued the reward. Queued is not paid:
    // the reward runs in the next frame.
    EXPECT_EQ(m_paid, 0);
    Step();
    EXPECT_EQ(m_paid, 1);
}

TEST_F(HostThreads, TheGameGoesOnWithoutHostAndLibrary) {
    m_settings.hasHost = false;
    // An empty folder, so the shared library cannot be found. The failure is then an exception
    // naming the entry point, and because the call was posted it is logged in a frame instead of
    // stopping the test.
    m_settings.libraryDir = m_dataDir.Path();
    Restart();
    OpenAd();
    KivThread::post([] { KivSdk::showToast("lost"); });
    Wait(1);
    EXPECT_EQ(m_paid, 0);
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("Kivsdk_showToast")));
    EXPECT_GE(Logged("!!!AndroidManager AUM is null"), 1);
    EXPECT_EQ(KivGame::GetPlatformName(), "");
    EXPECT_FALSE(KivGame::IsAdReady());
    EXPECT_EQ(KivGame::GetBangHeight(), 0);

    // Two kinds of absence give different defaults: with a manager but no host the height is 0,
    // and with no manager at all it is 1.
    KivGame::SetMono(nullptr);
    OpenAd();
    EXPECT_EQ(Logged("KivGame __OpenAd manager is null"), 1);
    EXPECT_EQ(KivGame::GetBangHeight(), 1);
}

TEST_F(HostThreads, TheLoginReadsTheUserAndLogsNoSecret) {
    ServeAccounts();
    KivGame::BeginLogin();
    const Ref<KivUserManager> user = KivGame::UserManger();
    EXPECT_FALSE(user->GetUserIDIsSuccess());
    user->GetTokenAndSsoid();
    Step(2);
    EXPECT_TRUE(user->GetUserIDIsSuccess());
    EXPECT_EQ(user->Uid, "guest-uid");
    EXPECT_EQ(user->channel, 1);
    EXPECT_EQ(Logged("GetUserInfoSuccess,userName:游客"), 1);
    // The uid that the host gave is what the account server gets as source_id, and the server's
    // own user_id, 42, becomes the user ID.
    EXPECT_THAT(ServerLogins(), ElementsAre(HasSubstr(R"("source_id":"guest-uid")")));
    EXPECT_EQ(UserInfoSingleton::Instance().GetUserID(), 42);
    for (const std::string& secret : {user->token, user->email, user->mobile}) EXPECT_EQ(Logged(secret), 0) << secret;
}

TEST_F(HostThreads, LoginFailuresAreToastsAndUnreadableAnswersChangeNothing) {
    ServeAccounts();
    UserInfoSingleton::Instance().SetSourceID("earlier");
    m_spy->holdsAnswers = true;
    KivGame::BeginLogin();
    Answer("doLogin", "onFailed", 0, std::string(), 1);
    EXPECT_EQ(Toast(), "LoginFailed");
    Answer("doLogin", "onSuccess", 0, std::string());
    Answer("doGetTokenAndSsoid", "onFailed", 0, std::string(), -7);
    EXPECT_EQ(Toast(), "Get Token Failure:-7");
    Answer("doGetUserInfo", "onFailed", 0, std::string(), 1);
    EXPECT_EQ(Toast(), "Get UserInfo Failure");

    // In the last text the ssoid is readable and only the uid has a wrong type. The ssoid must
    // stay empty all the same, so an answer is taken as a whole or not at all. A login is still
    // sent each time, with the source ID from before.
    for (const std::string json : {"null", "", "{", "[]", R"({"ssoid":"s","uid":[]})"}) {
        Answer("doGetTokenAndSsoid", "onSuccess", 0, json);
        EXPECT_FALSE(KivGame::UserManger()->GetUserIDIsSuccess()) << json;
        EXPECT_EQ(KivGame::UserManger()->ssoid, "") << json;
        EXPECT_THAT(ServerLogins(), ElementsAre(HasSubstr(R"("source_id":"earlier")"))) << json;
    }
}

TEST_F(HostThreads, TheTestControlsMeasureTheirBoxInThousandthsOfTheScreen) {
    const ObjectRef controls = Build(
        R"({"name": "Controls", "UIHandle": {"adBox": "Box"}, "children": [{"name": "Box", "size": [562, 281]}]})");
    Screen::Resize(1080, 2160);
    // The size 562 by 281 comes out as 500 by 125, so the layout is 1124 by 2248 units, in the
    // same 1:2 ratio as the screen. A box that reaches past an edge gives a negative position,
    // which is passed on and not clamped.
    controls->Find("Box")->SetLocalPosition({-281, 1405, 0});
    controls->Get<UIHandle>()->OpenExpress();
    EXPECT_EQ(m_spy->calls.back(), "ShowNativeAd -125 250 500 125");
}

using DispatcherThreads = support::EngineTest;

TEST_F(DispatcherThreads, WorkWaitsForInitAndThenRunsInOrderOnTheMainThread) {
    std::string trail;
    std::jthread([&] {
        // Init on a worker is refused with a log entry, so the work queued here and below has to
        // wait through the next frame, too.
        MainThreadDispatcher::init();
        KivThread::run([&] { trail += "a"; });
    }).join();
    EXPECT_EQ(Logged("Trying to Init a WorkerThread as the MainThread! "), 1);
    KivThread::run([&] { trail += "b"; });
    Step();
    EXPECT_EQ(trail, "");

    MainThreadDispatcher::init();
    KivThread::post([&] { KivThread::post([&] { trail += "c"; }); });
    // Once the main thread is known, run() executes at once when called on it and so overtakes the
    // waiting a and b, while post() always queues. Work posted by queued work falls into the
    // following frame, which is why c comes one Step() later.
    KivThread::run([&] { trail += "!"; });
    Step();
    EXPECT_EQ(trail, "!ab");
    Step();
    EXPECT_EQ(trail, "!abc");
}

TEST_F(DispatcherThreads, AFailureCostsOnlyTheRestOfItsBatch) {
    std::string trail;
    MainThreadDispatcher::init();
    KivThread::post([&] { trail += "a"; });
    KivThread::post([] { throw std::runtime_error("broken"); });
    KivThread::post([&] { trail += "b"; });
    Step();
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("runtime_error: broken"));

    // The frames are driven by this scene object. After it is gone, init() has to set up a new
    // one, and b, which was dropped with its batch, does not come back.
    Scene::Current().Find("MainThreadDispatchHelper")->Destroy();
    Step();
    MainThreadDispatcher::init();
    KivThread::post([&] { trail += "c"; });
    Step();
    EXPECT_EQ(trail, "ac");
}

}  // namespace
