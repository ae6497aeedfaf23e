/*
 * Runs the game's wrappers against the shared library and checks the traffic in both directions.
 * The library lists each call it receives as text, which TakeCalls() fetches, and it hands out the
 * callbacks it was given, which Answer() then calls from another thread. Normally the library is
 * muted and the test supplies the answers; a few tests let it speak from its own thread. What the
 * callbacks hear is collected in m_heard and compared in order. The crash tests build on the same
 * fixture: they log or throw and look for the resulting report among the library's calls.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <thread>

#include "engine/core/guard.h"
#include "kivsdk/inspection.h"
#include "sdk/kiv_game.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/native/binding.h"
#include "sdk/native/cmap.h"
#include "sdk/native/crash_manager.h"
#include "sdk/native/crash_report.h"
#include "sdk/native/kiv_account.h"
#include "sdk/native/kiv_ads.h"
#include "sdk/native/kiv_analytics.h"
#include "sdk/native/kiv_app_info.h"
#include "sdk/native/sdk_api_proxy.h"
#include "support/engine_test.h"

namespace proDrav {

// A type of its own, so that a report can show that it uses the thrown type's name and not that of
// the base runtime_error.
class BrokenException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Out of every unnamed namespace, so that a trace names it.
[[gnu::noinline]] void ThrowForTheReport() {
    // Guard catches the exception while this function is still on the stack, so the trace taken
    // there can name it. If the compiler inlined the function, that frame would be missing.
    engine::Guard([] { throw BrokenException("pipe"); });
}

}  // namespace proDrav

namespace {

using namespace proDrav;
using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using Calls = std::vector<std::string>;

constexpr kivsdk::Map kNoMap = kivsdk::Map::None;
// Fits a callback of any signature. It is not null, so the library lists it as fn, whereas nullptr
// may be listed as null or cause no call at all.
constexpr auto kIgnore = [](const auto&...) {};

/// The real shared library, muted: a test gives the answers itself, or lets the library speak again.
class NativeThreads : public support::EngineTest {
protected:
    // The order is that of the five functions which Kivsdk_Ads_openAd receives, since the value is
    // used as the index in Answer(). NoteAdvert() passes its functions in the same order.
    enum AdReport { kSuccess, kFail, kClosed, kClicked, kReward };

    void SetUp() override {
        EngineTest::SetUp();
        KIVSDK(StandIn_setMuted)(true);
    }

    // Empties the library's whole list and only then filters, so calls that lack the prefix are
    // lost and cannot be fetched by a second TakeCalls().
    static Calls TakeCalls(std::string_view prefix = {}) {
        Calls calls;
        // The library takes a plain function pointer, so the lambda captures nothing and gets the
        // list through the void pointer.
        const auto visit = [](void* list, kivsdk::Text call) { static_cast<Calls*>(list)->push_back(call); };
        KIVSDK(StandIn_takeCalls)(visit, &calls);
        std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
        return calls;
    }

    /// Calls a function that the entry point was given, from another thread.
    template <class... Args>
    static void Answer(const char* entryPoint, int index, Args... args) {
        // The index counts the functions among the entry point's arguments, from 0. The cast is
        // unchecked: the types of args must be exactly the callback's parameter types, as with
        // kivsdk::Text() for a missing text. The join makes sure the callback has returned before
        // the test goes on.
        const kivsdk::Signal callback = KIVSDK(StandIn_callbackOf)(entryPoint, index);
        ASSERT_TRUE(callback) << entryPoint;
        std::jthread(reinterpret_cast<void (*)(Args...)>(callback), args...).join();
    }

    /// A function that notes its label and its arguments.
    auto Note(std::string label) {
        // An answer of 5 and "none" to the label fail becomes "fail 5 none". The callbacks may run
        // on other threads and m_heard has no lock, so a test reads it only after Answer() has
        // joined or the library has settled.
        return [this, label](const auto&... args) {
            std::string& note = m_heard.emplace_back(label);
            (note.append(fmt::format(" {}", args)), ...);
        };
    }

    KivAds::OpenAdCallbackPtr NoteAdvert() {
        // Each info pointer is kept as well as noted, so that a test can check that reports share
        // one object and can read it later. A report without info is noted as "-1 false".
        const auto report = [this](const char* label) {
            return [this, label](const KivAds::AdInfoPtr& adInfo) {
                m_adInfos.push_back(adInfo);
                Note(label)(adInfo ? adInfo->getAdType() : -1, adInfo && adInfo->hasReward());
            };
        };
        return std::make_shared<KivAds::OpenAdCallbackDelegate>(report("success"), Note("fail"), report("closed"),
                                                                report("clicked"), report("reward"));
    }

    // A success notes the timestamp, token and open ID, and a failure goes under the label with "
    // failed" added, so one list shows which of the two functions ran.
    KivAccount::LoginListenerPtr NoteLogin(const std::string& label) {
        return std::make_shared<KivAccount::LoginListenerDelegate>(
            [note = Note(label)](const KivAccount::LoginInfo& info) { note(info.timestamp, info.token, info.openId); },
            Note(label + " failed"));
    }

    Calls m_heard;
    std::vector<KivAds::AdInfoPtr> m_adInfos;
};

// clang-format off
#define ROW(operation, ...) {[] { operation; }, {__VA_ARGS__}}
// ROW wraps the operation in a lambda, so it runs only when the test reaches it; the rest of the
// row is the exact list of calls expected, and an empty rest means none. Rows depend on their
// order: the second one calls the function that the first registered, and the four adverts take
// the ids 1 to 4 from one counter, while loadAd counts for itself. Maps appear with their content
// at that moment, so a row with entries also shows that the map is filled before the call and
// freed after it.
const std::pair<void (*)(), Calls> kEntryPoints[] = {
    ROW(KivSdk::init(), "Kivsdk_onRequestAppMainThread(fn)", "Kivsdk_init()"),
    ROW(KIVSDK(StandIn_callbackOf)("Kivsdk_onRequestAppMainThread", 0)(), "Kivsdk_dispatchAppMainThread()"),
    ROW(KIVSDK(Kivsdk_addResPath)("a"), "Kivsdk_addResPath('a')"),
    ROW(KivSdk::printLog("a"), "Kivsdk_printLog(4, 'kivsdk_plexa', 'a')"),
    ROW(KivSdk::reportException("a", "b", "c", true), "Kivsdk_reportException(4, 'a', 'b', 'c', 1)"),
    ROW(EXPECT_EQ(KivAppInfo::getModel(), "Desktop"), "Kivsdk_hasProperty('model')", "Kivsdk_getProperty('model', out, 1024)"),
    ROW(EXPECT_EQ(KivAppInfo::getAppChannelId(), std::nullopt), "Kivsdk_hasProperty('channelId')"),
    ROW(EXPECT_EQ(KivAppInfo::getProperty("a", "b"), "b"), "Kivsdk_hasProperty('a')"),
    ROW(EXPECT_EQ(KivAppInfo::getPropertyInt("versionCode", 5), 1), "Kivsdk_getPropertyInt('versionCode', 5)"),
    ROW(EXPECT_EQ(KivAppInfo::getPropertyLong("a", 5'000'000'000), 5'000'000'000), "Kivsdk_getPropertyLong('a', 5000000000)"),
    ROW(EXPECT_TRUE(KivAppInfo::getPropertyBool("a", true)), "Kivsdk_getPropertyBool('a', 1)"),
    ROW(KivSdk::getSafeInsets(), "Kivsdk_getSafeInsets(out, out, out, out)"),
    ROW(KivSdk::setOnBecameForegroundListener(kIgnore), "Kivsdk_setOnBecameForegroundListener(fn)"),
    ROW(KivSdk::setOnBecameBackgroundListener(nullptr), "Kivsdk_setOnBecameBackgroundListener(null)"),
    ROW(EXPECT_TRUE(KivSdk::isAppInForeground()), "Kivsdk_isAppInForeground()"),
    ROW(EXPECT_FALSE(KivSdk::isAppInBackground()), "Kivsdk_isAppInBackground()"),
    ROW(KivSdk::checkAppInstalled("a"), "Kivsdk_checkAppInstalled('a')"),
    ROW(KivSdk::showToast("你好"), "Kivsdk_showToast('你好')"),
    ROW(KivSdk::isMoreGame(), "Kivsdk_isMoreGame()"),
    ROW(KivSdk::showMoreGame(), "Kivsdk_showMoreGame()"),
    ROW(KivSdk::isExitApp(), "Kivsdk_isExitApp()"),
    ROW(KivSdk::showExitApp(nullptr), "Kivsdk_showExitApp(null)"),
    ROW(KivSdk::doGetAntiAddictionInfo(kIgnore), "Kivsdk_doGetAntiAddictionInfo(fn)"),
    ROW(KivSdk::isBadWord("a"), "Kivsdk_isBadWord('a')"),
    ROW(KivSdk::onPauseMusic(kIgnore), "Kivsdk_onPauseMusic(fn)"),
    ROW(KivSdk::onPauseMusic(nullptr), ),
    ROW(KivSdk::onResumeMusic(nullptr), "Kivsdk_onResumeMusic(null)"),
    ROW(KivSdk::hasVibrator(), "Kivsdk_hasVibrator()"),
    ROW(KivSdk::vibrate(1, 2), "Kivsdk_vibrate(1, 2)"),
    ROW(KivSdk::cancelVibrate(), "Kivsdk_cancelVibrate()"),
    ROW(KivSdk::copyToClipboard(nullptr), "Kivsdk_copyToClipboard(null)"),
    ROW(KivSdk::openUserAgreement(), "Kivsdk_openUserAgreement()"),
    ROW(KivSdk::openPrivacyPolicy(), "Kivsdk_openPrivacyPolicy()"),
    ROW(KivSdk::isAppMustUserAgreement(), "Kivsdk_isAppMustUserAgreement()"),
    ROW(KivSdk::isShowUserAgreementBtn(), "Kivsdk_isShowUserAgreementBtn()"),
    ROW(KivSdk::setUserAgreement(true), "Kivsdk_setUserAgreement(1)"),
    ROW(EXPECT_TRUE(KivSdk::isAgreeUserAgreement()), "Kivsdk_isAgreeUserAgreement()"),
    ROW(KivSdk::checkAuditing(kIgnore), "Kivsdk_checkAuditing(fn)"),
    ROW(KivSdk::checkJumpMarket(), "Kivsdk_checkJumpMarket(0)"),
    ROW(KivSdk::jumpMarket(nullptr), "Kivsdk_jumpMarket(0, null, fn)"),
    ROW(KivSdk::jumpMarket(2, "a", kIgnore), "Kivsdk_jumpMarket(2, 'a', fn)"),
    ROW(KivSdk::isComment(), "Kivsdk_isComment()"),
    ROW(KivSdk::openComment(kIgnore), "Kivsdk_openComment(fn)"),
    ROW(KivSdk::requestApi("a", {{"n", 7}, {"none", {}}}, 9, kIgnore), "kivsdk_cmap_init_str_str()",
        "kivsdk_cmap_setValue_str_str({}, 'n', '7')", "Kivsdk_requestApi(1, 'a', {n=7}, 9, fn)", "kivsdk_cmap_cleanup({n=7})"),

    ROW(KivAds::isAdReady("a"), "Kivsdk_Ads_isAdReady('a', 0, 0)"),
    ROW(KivAds::isAdReady("a", 1, 2), "Kivsdk_Ads_isAdReady('a', 1, 2)"),
    ROW(KivAds::getLoadedAdNum("a", 1, 2), "Kivsdk_Ads_getLoadedAdNum('a', 1, 2)"),
    ROW(KivAds::openAd("a", 2, 3, 4, nullptr), "Kivsdk_Ads_openAd(1, 'a', 2, 3, 4, fn, fn, fn, fn, fn)"),
    ROW(KivAds::openExpressAd("a", 3, 4, 5, 6, 7, 8, 9, nullptr), "Kivsdk_Ads_openExpressAd(2, 'a', 3, 4, 5, 6, 7, 8, 9, fn, fn, fn, fn, fn)"),
    ROW(KivGame::OpenMaiLiangAd(nullptr), "Kivsdk_Ads_openAd(3, 'game_video', 0, 0, 0, fn, fn, fn, fn, fn)"),
    ROW(KivGame::OpenMaiLiangAdExpress(5, 6, 7, 8, nullptr), "Kivsdk_Ads_openExpressAd(4, 'express', 0, 0, 5, 6, 7, 8, 0, fn, fn, fn, fn, fn)"),
    ROW(KivAds::closeAd("a"), "Kivsdk_Ads_closeAd('a')"),
    ROW(KivAds::setAutoLoadAd("a", 1, 2, 3), "Kivsdk_Ads_setAutoLoadAd('a', 1, 2, 3)"),
    ROW(KivAds::loadAd("a", 2, 3, 4, 5, nullptr), "Kivsdk_Ads_loadAd(1, 'a', 2, 3, 4, 5, fn)"),

    ROW(KivAccount::isSupportLogin("a"), "Kivsdk_Account_isSupportLogin('a')"),
    ROW(KivAccount::login("a", nullptr), "Kivsdk_Account_login('a', fn)"),

    ROW(KivAnalytics::profileSignIn("a"), "Kivsdk_Analytics_profileSignIn(null, 'a')"),
    ROW(KivAnalytics::profileSignIn("a", "b"), "Kivsdk_Analytics_profileSignIn('a', 'b')"),
    ROW(KivAnalytics::profileSignOff(), "Kivsdk_Analytics_profileSignOff()"),
    ROW(KivAnalytics::setPlayerLevel(1), "Kivsdk_Analytics_setPlayerLevel(1)"),
    ROW(KivAnalytics::payBuyCoin(1, 2, "a"), "Kivsdk_Analytics_payBuyCoin(1, 2, 'a')"),
    ROW(KivAnalytics::payBuyGoods(1, "a", 2, 3, "b"), "Kivsdk_Analytics_payBuyGoods(1, 'a', 2, 3, 'b')"),
    ROW(KivAnalytics::buyGoods("a", 1, 2), "Kivsdk_Analytics_buyGoods('a', 1, 2)"),
    ROW(KivAnalytics::useGoods("a", 1, 2), "Kivsdk_Analytics_useGoods('a', 1, 2)"),
    ROW(KivAnalytics::bonusCoin(1, 2), "Kivsdk_Analytics_bonusCoin(1, 2)"),
    ROW(KivAnalytics::bonusGoods("a", 1, 2, 3), "Kivsdk_Analytics_bonusGoods('a', 1, 2, 3)"),
    ROW(KivAnalytics::startLevel("a"), "Kivsdk_Analytics_startLevel('a')"),
    ROW(KivAnalytics::finishLevel("a", "b"), "Kivsdk_Analytics_finishLevel('a', 'b')"),
    ROW(KivAnalytics::failLevel("a", "b"), "Kivsdk_Analytics_failLevel('a', 'b')"),
    ROW(KivAnalytics::setEvent("a"), "Kivsdk_Analytics_setEvent('a', 0)"),
    ROW(KivAnalytics::setEvent("a", {{"k", "v"}}), "kivsdk_cmap_init_str_str()", "kivsdk_cmap_setValue_str_str({}, 'k', 'v')",
        "Kivsdk_Analytics_setEvent('a', {k=v})", "kivsdk_cmap_cleanup({k=v})"),
    ROW(KivAnalytics::setEvent("a", {}), "kivsdk_cmap_init_str_str()", "Kivsdk_Analytics_setEvent('a', {})",
        "kivsdk_cmap_cleanup({})"),

    ROW(CMap(kNoMap, false).containsKey("k"), "kivsdk_cmap_containsKey(0, 'k')"),
    ROW(CMap(kNoMap, false).getValue("k"), "kivsdk_cmap_getValue(0, 'k', out, 64)"),
    ROW(CMap(RequestParams{{"k", true}}).toDictionary(8, 9), "kivsdk_cmap_init_str_str()", "kivsdk_cmap_setValue_str_str({}, 'k', 'true')",
        "kivsdk_cmap_getSize({k=true})", "kivsdk_cmap_getAllKeyValue({k=true}, out, out, 8, 9)", "kivsdk_cmap_cleanup({k=true})"),
};
// clang-format on

TEST_F(NativeThreads, EveryEntryPointIsCalledWithItsArgumentsInOrder) {
    std::set<std::string> called;
    for (const auto& [operation, expected] : kEntryPoints) {
        operation();
        Calls calls = TakeCalls();
        for (std::string& call : calls) {
            // The library writes texts in double quotes, and the table uses single ones to do
            // without escapes.
            std::ranges::replace(call, '"', '\'');
            called.insert(call.substr(0, call.find('(')));
        }
        EXPECT_EQ(calls, expected);
    }
    // Counts distinct names, so a row that is lost or repeats another entry point shows up here.
    // Covering a further entry point means adding a row and raising the number.
    EXPECT_EQ(called.size(), 71);

    // The row in the table only showed four out arguments. Four different values prove that no two
    // edges are swapped.
    const char* sides[] = {"safeLeft", "safeTop", "safeRight", "safeBottom"};
    for (int i = 0; i < 4; ++i) KIVSDK(StandIn_setProperty)(sides[i], std::to_string(i + 1).c_str());
    const KivSdk::Rect insets = KivSdk::getSafeInsets();
    EXPECT_THAT((std::array{insets.left, insets.top, insets.right, insets.bottom}), ElementsAre(1, 2, 3, 4));
}

TEST_F(NativeThreads, WhatIsMissingIsNamedAndLookedForAgain) {
    EXPECT_THAT([] { engine::NativeLibrary::FindAddress("kivsdk", "Kivsdk_unheardOf"); },
                ThrowsMessage<engine::NativeError>(HasSubstr("Kivsdk_unheardOf")));

    // The folder in use is kept and replaced by one that has no library, and the error must then
    // name both the library and the entry point.
    const std::string built = std::exchange(m_settings.libraryDir, m_dataDir.Path());
    Restart();
    EXPECT_THAT(KivSdk::isComment, ThrowsMessage<engine::NativeError>(
                                       testing::AllOf(HasSubstr("'kivsdk'"), HasSubstr("Kivsdk_isComment"))));
    // The link puts the library in place during the same run. The call succeeds without a restart,
    // so a failed search must not be remembered.
    std::filesystem::create_symlink(built + "/libkivsdk.so", m_dataDir.Path() + "/libkivsdk.so");
    EXPECT_FALSE(KivSdk::isComment());
}

TEST_F(NativeThreads, TheLibraryAnswersFromItsOwnThreadAndGetsTheMainThreadInTheNextFrame) {
    // The library now answers by itself, so all requests below are made first and the answers are
    // compared only after the library has settled.
    KIVSDK(StandIn_setMuted)(false);
    KivSdk::init();
    KivSdk::doGetAntiAddictionInfo(Note("age"));
    KivSdk::requestApi("a", {}, 0, Note("api"));
    KivAds::loadAd("a", 0, 0, 3, 0, Note("loaded"));
    KivAds::openAd("a", 0, NoteAdvert());
    KivAccount::login("a", NoteLogin("login"));
    KIVSDK(StandIn_settle)();
    // The reward arrives before the closing report. Both show the finished video as true, and the
    // success report before them still shows false.
    EXPECT_THAT(m_heard, ElementsAre("age 0 游客 18", "api -1 offline ", "loaded 3", "success 1 false", "reward 1 true",
                                     "closed 1 true", "login 1 guest-token guest-id"));
    EXPECT_EQ(Logged("guest-token"), 0);

    // Although the library has asked for the main thread, the dispatch entry point is not called
    // until a frame runs, and then just once. This fetch also clears the earlier calls out of the
    // list.
    EXPECT_THAT(TakeCalls("Kivsdk_dispatch"), IsEmpty());
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Kivsdk_dispatchAppMainThread()"));
}

TEST_F(NativeThreads, ARunMayEndWhileTheLibraryIsAnswering) {
    // Copies the values while the report is being handled and sends them on to the main thread. It
    // captures nothing from the test, so an answer that comes while a run ends has no fixture
    // state to touch.
    const auto read = [](const KivAds::AdInfoPtr& adInfo) { KivThread::run([all = adInfo->getAllValue()] {}); };
    for (int run = 0; run < 5; ++run) {
        Restart();
        // The 50 adverts of the run before must leave no calls behind in the new one.
        EXPECT_THAT(TakeCalls(), IsEmpty());
        for (int i = 0; i < 50; ++i) {
            KivAds::openAd("a", 0, std::make_shared<KivAds::OpenAdCallbackDelegate>(read, nullptr, read));
        }
    }
}

TEST_F(NativeThreads, ASlotHoldsItsLatestFunctionForOneAnswerAndAListenerForAll) {
    KivSdk::showExitApp(Note("replaced"));
    KivSdk::showExitApp(Note("exit"));
    KivSdk::setOnBecameForegroundListener(Note("front"));
    // This callback registers its successor while it is being answered. The slot must be emptied
    // before the call, since emptying it afterwards would remove the new function and round 2
    // would hear nothing.
    KivSdk::checkAuditing([this](int /*result*/) { KivSdk::checkAuditing(Note("again")); });
    KivSdk::onPauseMusic(Note("withdrawn"));
    // Null withdraws the function on the game's side without telling the library, which still
    // holds its callback and calls it in both rounds to no effect.
    KivSdk::onPauseMusic(nullptr);
    // A callback that throws has used up its slot too, so two rounds leave one exception in the
    // log.
    KivSdk::openComment([](int /*resultCode*/) { throw std::runtime_error("broken"); });
    // Round 1 hears exit and front. In round 2 the exit slot is empty, the foreground listener
    // answers again, and the function registered during round 1 hears the 2.
    for (int round = 1; round <= 2; ++round) {
        Answer("Kivsdk_showExitApp", 0, 5);
        Answer("Kivsdk_setOnBecameForegroundListener", 0);
        Answer("Kivsdk_checkAuditing", 0, round);
        Answer("Kivsdk_onPauseMusic", 0);
        Answer("Kivsdk_openComment", 0, 0);
    }
    EXPECT_THAT(m_heard, ElementsAre("exit true", "front", "front", "again 2"));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("runtime_error: broken"));
}

TEST_F(NativeThreads, RequestsAreSentOnceAndAnsweredOnceByTheirId) {
    const auto first = std::make_shared<SdkApiProxy::RequestApi>("a", RequestParams(), 0, Note("first"));
    first->request();
    // The second request() on the same object sends nothing, so the ids are 1 for first and 2 for
    // second.
    first->request();
    KivSdk::requestApi("b", {}, 0, Note("second"));
    EXPECT_EQ(TakeCalls("Kivsdk_requestApi").size(), 2);

    // Answers may come in any order. Id 9 belongs to no request and the repeated 2 has been
    // answered already, so both are ignored. The missing text is read as empty, which leaves two
    // spaces in the note.
    for (const int id : {2, 9, 1, 2}) Answer("Kivsdk_requestApi", 0, id, 10 * id, kivsdk::Text(), "body");
    EXPECT_THAT(m_heard, ElementsAre("second 20  body", "first 10  body"));
}

TEST_F(NativeThreads, OnlyTheLatestLoginIsAnsweredAndAnyResultEndsIt) {
    const auto finish = [](int result) { Answer("Kivsdk_Account_login", 0, result, "why", 7, "token", "id"); };
    KivAccount::login("a", NoteLogin("replaced"));
    // 0 means success and 1 failure. 2 calls neither function but still ends the login, as the
    // finish(0) after it is not heard.
    for (const int result : {0, 1, 2}) {
        KivAccount::login("a", NoteLogin("login"));
        finish(result);
        finish(0);
    }
    EXPECT_THAT(m_heard, ElementsAre("login 7 token id", "login failed why"));
}

TEST_F(NativeThreads, AnAdvertsReportsShareOneInfoThatOutlivesTheLibrarysMap) {
    const auto report = [](AdReport kind, auto... args) { Answer("Kivsdk_Ads_openAd", kind, args...); };
    // The three adverts get the ids 1, 2 and 3, and each report below names its advert by id.
    for (int i = 0; i < 3; ++i) KivAds::openAd("a", 0, NoteAdvert());
    {
        // An adType that is no number reads as 0. Both maps end with this block, while the info is
        // read after it and so must hold copies of their values.
        const CMap shown(RequestParams{{"adType", "not a number"}});
        const CMap watched(RequestParams{{"adType", 4}, {"watchFinish", ""}});
        report(kSuccess, 1, shown.cmapPtr());
        // A report without a map leaves the known values as they are, so the click still shows
        // type 0.
        report(kClicked, 1, kNoMap);
        // The key watchFinish decides the reward by being there, even with an empty text. Closing
        // ends the advert, so the reward report that follows is not heard.
        report(kClosed, 1, watched.cmapPtr());
        report(kReward, 1, watched.cmapPtr());
    }
    // Advert 2 never had a map, so its callback gets a null info, noted as -1. For advert 3 the
    // failure is the end, and its closing report is ignored.
    report(kClosed, 2, kNoMap);
    report(kFail, 3, 5, "none");
    report(kClosed, 3, kNoMap);

    // An assertion and not an expectation, because the lines below index m_adInfos and need its
    // entries.
    ASSERT_THAT(m_heard,
                ElementsAre("success 0 false", "clicked 0 false", "closed 4 true", "closed -1 false", "fail 5 none"));
    const KivAds::AdInfoPtr adInfo = m_adInfos[0];
    EXPECT_EQ(adInfo, m_adInfos[2]);
    // The first report's info now holds the values of the last map: the later report updated the
    // shared object, and 4 has replaced the text that was no number.
    EXPECT_EQ(adInfo->getAllValue(), (TextMap{{"adType", "4"}, {"watchFinish", ""}}));
    EXPECT_EQ(adInfo->getValue("other"), std::nullopt);
    EXPECT_EQ(adInfo->getEcpm(), -2);
}

TEST_F(NativeThreads, TheNativeVideoExplainsWhyItDoesNotPay) {
    MainThreadDispatcher::init();
    // An empty map stands for a video that was closed before its end. It leads to the same toast
    // as no map at all, while a failure to load has its own.
    const CMap unfinished;
    for (int i = 0; i < 3; ++i) KivGame::OpenMaiLiangAd([] { ADD_FAILURE() << "paid"; });
    Answer("Kivsdk_Ads_openAd", kFail, 1, 5, "none");
    Answer("Kivsdk_Ads_openAd", kClosed, 2, unfinished.cmapPtr());
    Answer("Kivsdk_Ads_openAd", kClosed, 3, kNoMap);
    EXPECT_THAT(TakeCalls("Kivsdk_showToast"),
                ElementsAre(HasSubstr("暂无视频广告"), HasSubstr("视频未播放完毕"), HasSubstr("视频未播放完毕")));
    // A payment would be queued for the main thread, so a frame has to run before its absence
    // proves anything.
    Step();
}

TEST_F(NativeThreads, AMapCutsLongTextsAndIsFreedOnlyByItsOwner) {
    const int before = KIVSDK(StandIn_mapCount)();
    CMap map;
    // Key and value of 70 characters come back as 64 each.
    map.setValue(std::string(70, 'a'), std::string(70, 'v'));
    map.setValue("b", "short");
    const TextMap* copy = map.toDictionary();
    EXPECT_EQ(*copy, (TextMap{{std::string(64, 'a'), std::string(64, 'v')}, {"b", "short"}}));
    // The size of 4 includes the end mark, which leaves room for three characters.
    EXPECT_EQ(map.getValue("b", 4), "sho");
    map.setValue("b", "other");
    // toDictionary() refills and returns the same object, so the earlier pointer now shows the new
    // value. Whoever needs a snapshot has to copy it.
    EXPECT_EQ(map.toDictionary(), copy);
    EXPECT_EQ(*copy, (TextMap{{std::string(64, 'a'), std::string(64, 'v')}, {"b", "other"}}));

    // A second CMap on the same handle that does not own it may be destroyed without freeing the
    // map, so the size is still 2 and the count falls only with the owner.
    CMap(map.cmapPtr(), false).destroy();
    EXPECT_EQ(map.getSize(), 2);
    map.destroy();
    EXPECT_EQ(KIVSDK(StandIn_mapCount)(), before);

    // After destroy() the object stays usable but inert: writes vanish, reads give nothing, and no
    // call with the freed handle reaches the library.
    TakeCalls();
    map.destroy();
    map.setValue("b", "late");
    EXPECT_EQ(map.getValue("b"), std::nullopt);
    EXPECT_EQ(map.toDictionary(), nullptr);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST(CrashReportTest, TakesNameReasonAndFramesOutOfALogEntry) {
    using enum LogPriority;
    // An assert entry takes its name from the text before the first colon and space if that is one
    // word ending in Exception, and an error entry only after "Unhandled Exception: ". Otherwise
    // the name is PlexaAssert or PlexaError and the reason is the whole message. "A.B.Bad: why"
    // gives the name Bad, but ".Odd" keeps its dot. Frames found in the message are appended to
    // the trace "t", one per line and without offsets or unknown file names.
    const struct {
        LogPriority priority;
        std::string message, name, reason, trace;
    } cases[] = {
        {Assert, "IOException:  disk\nfull ", "IOException", "disk\nfull", "t"},
        {Assert, "a::BadException: x: y", "a::BadException", "x: y", "t"},
        {Assert, "BadException:", "BadException", "BadException:", "t"},
        {Assert, "An Exception: x", "PlexaAssert", "An Exception: x", "t"},
        {Assert, "Failure: x", "PlexaAssert", "Failure: x", "t"},
        {Error, "IOException: x", "PlexaError", "IOException: x", "t"},
        {Error, "", "PlexaError", "", "t"},
        {Error, "Unhandled Exception: no type", "PlexaError", "Unhandled Exception: no type", "t"},
        {Error, "Unhandled Exception: .Odd: x", ".Odd", "x", "t"},
        {Error, "Unhandled Exception: A.B.Bad: why at F () [0x00000] at G () in <filename unknown>:0", "Bad", "why",
         "t\nF () \nG ()"},
        {Error, "Unhandled Exception: LuaScriptException: a.lua:1 stack traceback: [C]: f [x]: g", "LuaScriptException",
         "a.lua:1 ", "t\n[C]: f \n[x]: g"},
    };
    for (const auto& expected : cases) {
        const CrashReport report = CrashReport::FromLogEntry(expected.priority, expected.message, "t");
        EXPECT_EQ(std::tie(report.name, report.reason, report.stackTrace),
                  std::tie(expected.name, expected.reason, expected.trace));
    }
}

TEST(CrashReportTest, CleansATrace) {
    // Colons become dots and a path is cut down to start at /Assets/, where the colon before the
    // line number survives; b.cpp:4 has no such path and becomes b.cpp.4. Blank lines are dropped,
    // as are frames of CrashAgent, constructors, ShimEnumerator and System.Collections.Generic.
    EXPECT_EQ(CrashReport::CleanTrace("  A:F() (At C:/game/Assets/a.cpp:3)\r\n\nCrashAgent.G\nB..ctor ()\n"
                                      "ShimEnumerator.H\nSystem.Collections.Generic.I\nC:J() (at b.cpp:4)"),
              "A.F() (at /Assets/a.cpp:3)\nC.J() (at b.cpp.4)\n");
}

class CrashThreads : public NativeThreads {
protected:
    void SetUp() override {
        NativeThreads::SetUp();
        engine::SetLogEcho(LogLevel::Exception);
    }

    static Calls TakeReports() { return TakeCalls("Kivsdk_reportException"); }
};

TEST_F(CrashThreads, ReportsErrorsAndEscapedExceptionsWhileHooked) {
    engine::LogError("too early");
    KivSdk::init();
    CrashManager::init();
    engine::Log("info");
    engine::LogWarning("warning");
    // Messages with this mark come from the reporter itself. Reporting them would make each report
    // cause another.
    engine::LogError("[CrashAgent] <Log> own");
    EXPECT_THAT(TakeReports(), IsEmpty());

    // The engine's formatting turns the doubled braces into {0}, and the %s must reach the library
    // as plain text. The error comes from a second thread, as the hook is not bound to the main
    // one.
    std::jthread([] { engine::LogError("{{0}} %s"); }).join();
    // One error makes two calls, first the log line and then the report, although both
    // KivSdk::init() and CrashManager::init() have run. The trace must not contain the reporter's
    // own frames.
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(StartsWith("Kivsdk_printLog(6, \"kivsdk_plexa\", \"ReportException: PlexaError {0} %s\n***"),
                    testing::AllOf(StartsWith(R"(Kivsdk_reportException(4, "PlexaError", "{0} %s", ")"),
                                   testing::Not(HasSubstr("CrashManager.")), testing::EndsWith(", 0)"))));

    // The callback catches what its function throws and reports it. The name is that of the type,
    // runtime_error, even though the message looks as if it began with an exception name.
    const engine::Callback<> callback = [] { throw std::runtime_error("GameException: broken"); };
    callback();
    TakeLog(LogLevel::Exception);
    CrashManager::handleException(std::out_of_range("far"), "more", false);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(R"("runtime_error", "GameException: broken")"),
                                           HasSubstr("\"out_of_range\", \"far\n***more\"")));

    CrashManager::unregisterPlexaExceptionHandler();
    engine::LogError("too late");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(CrashThreads, AGuardedExceptionIsReportedUnderItsTypeFromWhereItWasCaught) {
    KivSdk::init();
    CrashManager::init();
    proDrav::ThrowForTheReport();
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("BrokenException: pipe"));
    const Calls reports = TakeReports();
    // The length is asserted here because front() below needs a report.
    ASSERT_THAT(reports, ElementsAre(StartsWith(R"(Kivsdk_reportException(4, "BrokenException", "pipe", ")")));
    const std::string& report = reports.front();
    // The trace is the argument after the reason. The search starts at "pipe", finds the comma,
    // space and quote that follow, and skips those three characters.
    const std::string trace = report.substr(report.find(", \"", report.find("pipe")) + 3);
    EXPECT_THAT(trace, StartsWith("engine.ReportCurrentException ()\n"));
    EXPECT_THAT(trace, HasSubstr("\nproDrav.ThrowForTheReport ()\n"));
}

TEST_F(CrashThreads, NoMessageAndNoFailureOfItsOwnBreaksTheReporter) {
    KivSdk::init();
    // Only KivSdk::init() is called here, and the reports below show that it sets up the reporting
    // by itself.
    std::string frames = "Unhandled Exception: A.B: why";
    for (int i = 0; i < 200'000; ++i) frames += " at F";
    // This hook logs a further error for each entry, also for those written during a report. Each
    // message must still lead to one report and not to an endless chain.
    const engine::LogHook noisy([](LogLevel, std::string_view) { engine::LogError("while reporting"); });
    // The messages are 200,000 frames, two million colons, and bytes that are no valid UTF-8 with
    // a NUL among them. The explicit length of 3 keeps the text from ending at that NUL.
    for (const std::string& message : {frames, std::string(2'000'000, ':'), std::string("\xff\0\xfe", 3)}) {
        engine::WriteLog(LogLevel::Error, message);
        EXPECT_EQ(TakeReports().size(), 1);
    }

    // With no library to report to, init() throws, but an ordinary error must still reach the log,
    // and just once.
    m_settings.libraryDir = m_dataDir.Path();
    Restart();
    EXPECT_THROW(KivSdk::init(), engine::NativeError);
    engine::LogError("nowhere to go");
    EXPECT_EQ(Logged("nowhere to go"), 1);
}

TEST_F(CrashThreads, TheTerminateHandlerReportsTheBaseExceptionAndLetsTheProgramEnd) {
    const auto dieOf = [](auto exception) {
        // Each death test runs in a child process, and its error output is what gets matched.
        // Unmuted, the library writes there what it is told to log.
        KIVSDK(StandIn_setMuted)(false);
        CrashManager::init();
        try {
            throw exception;
        } catch (...) {
            // Terminating inside the catch block keeps the exception current, so the handler can
            // find out what it was.
            std::terminate();
        }
    };
    // Only an exception of exactly the type std::exception is reported by the handler. For a
    // derived one the program ends without a report, which the second check asserts.
    EXPECT_DEATH(dieOf(std::exception()), "ReportException: exception std::exception");
    EXPECT_DEATH(dieOf(std::runtime_error("derived")), testing::Not(HasSubstr("ReportException")));
}

}  // namespace
