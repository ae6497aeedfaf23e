/*
 * Sends the game's requests to `AndroidManager` or, for the two `OpenMaiLiangAd` calls, to the
 * native library through `KivAds`. The manager given to `SetMono` is looked up anew on each call,
 * so a request made before it is logged and dropped. Functions handed to the manager are wrapped
 * by `OnMainThread`, which queues their answers; rewards on the native path go through
 * `KivThread::run` instead. The login manager is kept here too, and calls back into these
 * functions for its host requests.
 */
#include "sdk/kiv_game.h"

#include "data/const.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "framework/delay_handle.h"
#include "framework/main_manager.h"
#include "sdk/host/android_manager.h"
#include "sdk/kiv_user_manager.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/native/kiv_ads.h"
#include "sdk/native/kiv_sdk.h"

namespace proDrav::KivGame {
namespace {

constexpr float kRewardDelaySeconds = 0.1f;
// `Forward` would give 0 here, the default of an int, so `GetBangHeight` tests the manager itself
// in order to return 1.
constexpr int kBangHeightWithoutManager = 1;
constexpr std::string_view kVideoPlacement = Const::AdList[2];
constexpr std::string_view kExpressPlacement = Const::AdList[3];
constexpr const char* kNoVideoText = "暂无视频广告，请稍后再试";
constexpr const char* kUnfinishedVideoText = "视频未播放完毕，无法获得奖励";

struct State {
    engine::Ref<AndroidManager> manager;
    std::unique_ptr<KivUserManager> userManger;
};

/// Earned rewards wait apart from the game's delayed calls, all of which the end of a match cancels.
struct RewardsDue {
    DelayHandle delays;
};

/// The manager; without one, logs that `operation` missed it.
AndroidManager* ManagerFor(std::string_view operation) {
    AndroidManager* manager = engine::RunLocal<State>().manager.Get();
    if (!manager) engine::Log("KivGame {} manager is null", operation);
    return manager;
}

// Calls `method` on the manager, or returns a default `Result`: false for `IsAdReady`, an empty
// text for `GetPlatformName`. `Params` and `Args` are deduced apart, so that arguments may convert
// to the method's parameter types. `operation` only labels the log line.
template <class Result, class... Params, class... Args>
Result Forward(std::string_view operation, Result (AndroidManager::*method)(Params...), Args&&... args) {
    AndroidManager* manager = ManagerFor(operation);
    return manager ? (manager->*method)(std::forward<Args>(args)...) : Result();
}

/// A function that any thread may call, and that runs `callback` on the main thread. Answers always queue, so that
/// they arrive in the order they were given.
template <class... Args>
std::function<void(Args...)> OnMainThread(engine::Callback<Args...> callback) {
    // The arguments are captured by value even where `Args` names a `const std::string&`: the
    // queued action reads the text after the host's call has returned, when the original may be
    // gone.
    return [callback](Args... args) { KivThread::post([callback, args...] { callback(args...); }); };
}

/// One rewarded video, which lives for as long as the host may answer.
class RewardRequest {
public:
    explicit RewardRequest(engine::Callback<> action) : m_action(std::move(action)) {}

    // Only a success sets the lock. On one object, a first "success" finds it false and schedules
    // the action; a second finds it true and is merely logged, which also keeps the moved-from
    // `m_action` from being used. Any other answer shows a toast and leaves the lock open.
    void operator()(const std::string& answer) {
        if (answer != "success") {
            ShowToast(kNoVideoText);
        } else if (std::exchange(m_isSuccessLock, true)) {
            engine::LogError("Android 重复调用");
        } else {
            engine::RunLocal<RewardsDue>().delays.DelayCallUnScale(kRewardDelaySeconds, std::move(m_action));
        }
    }

private:
    engine::Callback<> m_action;
    bool m_isSuccessLock = false;
};

// Builds the callbacks for a native advert. Their toasts go straight to `KivSdk`, so they need no
// `AndroidManager`. Only the close handler holds the action: the reward is settled at closing, not
// when the library reports it.
std::shared_ptr<KivAds::OpenAdCallback> NativeRewardCallback(engine::Callback<> action) {
    const auto onFail = [](int /*errorCode*/, const std::string& /*errorMsg*/) { KivSdk::showToast(kNoVideoText); };
    const auto onClosed = [action = std::move(action)](const KivAds::AdInfoPtr& adInfo) {
        // `adInfo` is null when no report of this advert carried a map, and that counts as
        // unfinished.
        if (adInfo && adInfo->hasReward()) {
            KivThread::run(action);
        } else {
            KivSdk::showToast(kUnfinishedVideoText);
        }
    };
    return std::make_shared<KivAds::OpenAdCallbackDelegate>(nullptr, onFail, onClosed);
}

}  // namespace

void SetMono(engine::Ref<AndroidManager> manager) { engine::RunLocal<State>().manager = manager; }

// Without a manager the action is dropped, and no toast appears either, since `ShowToast` needs
// the manager too.
void OpenAd(engine::Callback<> action) {
    const engine::Callback<const std::string&> request = engine::Unowned(RewardRequest(std::move(action)));
    Forward("__OpenAd", &AndroidManager::OpenAd, OnMainThread(request));
}

void OpenMaiLiangAd(engine::Callback<> action) {
    KivAds::openAd(std::string(kVideoPlacement), 0, NativeRewardCallback(std::move(action)));
}

void OpenMaiLiangAdExpress(int percentWidth, int percentHeight, int percentLeft, int percentTop,
                           engine::Callback<> action) {
    KivAds::openExpressAd(std::string(kExpressPlacement), percentWidth, percentHeight, percentLeft, percentTop, 0,
                          NativeRewardCallback(std::move(action)));
}

bool IsAdReady() { return Forward("__IsAdReady", &AndroidManager::IsAdReady); }
void OpenAdBanner() { Forward("__OpenAd", &AndroidManager::OpenAdBanner); }
void OpenAdNativeBanner(int percentHeight) { Forward("__OpenAd", &AndroidManager::OpenAdNativeBanner, percentHeight); }
void CloseAdBanner() { Forward("__CloseAdBanner", &AndroidManager::CloseAdBanner); }
void OpenAdInters() { Forward("__OpenAd", &AndroidManager::OpenAdInters); }
void OpenAdNativeInters() { Forward("__OpenAd", &AndroidManager::OpenAdNativeInters); }
void OpenAdSplash() { Forward("__OpenAd", &AndroidManager::OpenAdSplash); }
void ClostExpressAd() { Forward("__ClostNativeAd", &AndroidManager::ClostExpressAd); }

// The order here is top, left, width, height, while `OpenMaiLiangAdExpress` takes width, height,
// left, top. All are ints, so a mix-up compiles: top 10, left 5, width 90, height 30 is (10, 5,
// 90, 30) here and (90, 30, 5, 10) there.
void OpenAdExpress(int percentTop, int percentLeft, int percentWidth, int percentHeight,
                   const engine::Callback<>& /*action*/) {
    engine::Log("percentTop:{}    percentLeft:{}   percentWidth:{}   percentHeight:{}", percentTop, percentLeft,
                percentWidth, percentHeight);
    Forward("__OpenAd", &AndroidManager::OpenAdExpress, percentTop, percentLeft, percentWidth, percentHeight);
}

void OpenAdExpressV2(int percentTop, int percentLeft, int percentWidth, int percentHeight) {
    Forward("__OpenAd", &AndroidManager::OpenAdExpressV2, percentTop, percentLeft, percentWidth, percentHeight);
}

void ShowToast(const std::string& msg) { Forward("__ShowToast", &AndroidManager::ShowToast, msg); }
void JumpLeisureSubject() { Forward("__JumpLeisureSubject", &AndroidManager::JumpLeisureSubject); }
void ShowPrivacyPolicy() { Forward("__ShowPrivacyPolicy", &AndroidManager::ShowPrivacyPolicy); }
void ShowUserAgreement() { Forward("__ShowUserAgreement", &AndroidManager::ShowUserAgreement); }
void ShowFeedback() { Forward("__ShowFeedback", &AndroidManager::ShowFeedback); }
std::string GetPlatformName() { return Forward("__GetPlatformName", &AndroidManager::GetPlatformName); }

void Shock(int time, int size) {
    AndroidManager* manager = ManagerFor("__Shock");
    if (!manager) return;
    // The manager is tested first, so a missing host and a disabled shake leave different log
    // lines.
    if (Main().isShake()) {
        manager->Shock(time, size);
    } else {
        engine::Log("isShake manager is close");
    }
}

int GetBangHeight() {
    AndroidManager* manager = ManagerFor("GetBangHeight");
    return manager ? manager->GetBangHeight() : kBangHeightWithoutManager;
}

void GameLevelEvent(const std::string& gameLevelKey, int gameStaus, std::int64_t gameDuration,
                    const std::string& userLevel) {
    Forward("__GameLevelEvent", &AndroidManager::GameLevelEvent, gameLevelKey, gameStaus, gameDuration, userLevel);
}

void OrdinaryEvent(const std::string& eventKey) {
    Forward("__OrdinaryEvent", &AndroidManager::OrdinaryEvent, eventKey);
}

// With no manager neither function is called, so a caller must not count on an answer. The same
// holds for the three requests below.
void DoLogin(LoginSuccess success, LoginFailure failure) {
    Forward("__DoLogin", &AndroidManager::DoLogin, OnMainThread(std::move(success)), OnMainThread(std::move(failure)));
}

void DoGetTokenAndSsoid(LoginSuccess success, LoginFailure failure) {
    Forward("__DoGetTokenAndSsoid", &AndroidManager::DoGetTokenAndSsoid, OnMainThread(std::move(success)),
            OnMainThread(std::move(failure)));
}

void DoGetUserInfo(LoginSuccess success, LoginFailure failure) {
    Forward("__DoGetUserInfo", &AndroidManager::DoGetUserInfo, OnMainThread(std::move(success)),
            OnMainThread(std::move(failure)));
}

void DoExit(LoginSuccess success, LoginFailure failure) {
    Forward("__DoExit", &AndroidManager::DoExit, OnMainThread(std::move(success)), OnMainThread(std::move(failure)));
}

void BeginLogin() {
    std::unique_ptr<KivUserManager>& userManger = engine::RunLocal<State>().userManger;
    // One object serves repeated logins, so its fields keep their values until a new answer
    // overwrites them.
    if (!userManger) userManger = std::make_unique<KivUserManager>();
    userManger->BeginLogin();
}

engine::Ref<KivUserManager> UserManger() { return engine::RunLocal<State>().userManger.get(); }

}  // namespace proDrav::KivGame
