#include "sdk/host/android_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "sdk/kiv_game.h"

namespace proDrav {
namespace {

/// The host addresses its messages to this very spelling.
constexpr const char* kObjectName = "AndroidManaager";

engine::HostHandle LoginSctuet(HostSuccessAction success, HostFailureAction failure) {
    return std::make_shared<LoginAdapter>(
        std::make_unique<UserCenterApiListener>(std::move(success), std::move(failure)));
}

}  // namespace

void AndroidManager::Start() {
    Object().KeepAcrossScenes();
    Object().SetName(kObjectName);
    AUM = engine::HostBridge::PlayerField(engine::HostBridge::kCurrentActivity);
    KivGame::SetMono(this);
}

template <class Result, class... Args>
Result AndroidManager::Call(std::string_view method, Args... args) {
    if (AUM) return AUM->Call<Result>(method, std::move(args)...);
    engine::Log("!!!AndroidManager AUM is null");
    return Result();
}

void AndroidManager::OpenAd(HostTextAction action) {
    Call("ShowRewardVideoAd", std::make_shared<ListenerAdapter>(std::make_unique<OpenAdListener>(std::move(action))));
}

void AndroidManager::InvokeAndroidCallBack(HostTextAction action) { OpenAd(std::move(action)); }

bool AndroidManager::IsAdReady() { return Call<bool>("isReady"); }
void AndroidManager::OpenAdBanner() { Call("ShowBannerAd"); }
void AndroidManager::OpenAdNativeBanner(int percentHeight) { Call("ShowNativeBannerAd", percentHeight); }
void AndroidManager::CloseAdBanner() { Call("closeBannerAd"); }
void AndroidManager::OpenAdInters() { Call("ShowInterstitialAd"); }
void AndroidManager::OpenAdNativeInters() { Call("ShowNativeInterstitialAd"); }
void AndroidManager::OpenAdSplash() { Call("ShowSplashAd"); }
void AndroidManager::ClostExpressAd() { Call("closeNativeAd"); }

void AndroidManager::OpenAdExpress(int percentTop, int percentLeft, int percentWidth, int percentHeight) {
    Call("ShowNativeAd", percentTop, percentLeft, percentWidth, percentHeight);
}

void AndroidManager::OpenAdExpressV2(int percentTop, int percentLeft, int percentWidth, int percentHeight) {
    Call("ShowNativeAdV2", percentTop, percentLeft, percentWidth, percentHeight);
}

void AndroidManager::ShowToast(const std::string& msg) { Call("showToast", msg); }
void AndroidManager::JumpLeisureSubject() { Call("jumpLeisureSubject"); }
void AndroidManager::ShowPrivacyPolicy() { Call("showPrivacyPolicy"); }
void AndroidManager::ShowUserAgreement() { Call("showUserAgreement"); }
void AndroidManager::ShowFeedback() { Call("showFeedback"); }
std::string AndroidManager::GetPlatformName() { return Call<std::string>("queryPlatform"); }

void AndroidManager::Shock(int time, int size) {
    if (engine::Prefs::GetInt("Shark", 0) == 0) return;
    Call("shock", size, time);
    if (AUM) engine::Log("AUM Call shock");
}

int AndroidManager::GetBangHeight() {
    if (AUM) return AUM->Call<int>("obtainBangsHeight");
    engine::Log("!!!BangHeight AUM is null");
    return 0;
}

void AndroidManager::GameLevelEvent(const std::string& gameLevelKey, int gameStaus, std::int64_t gameDuration,
                                    const std::string& userLevel) {
    Call("gameLevelEvent", gameLevelKey, gameStaus, gameDuration, userLevel);
}

void AndroidManager::OrdinaryEvent(const std::string& eventKey) { Call("ordinaryEvent", eventKey); }

void AndroidManager::DoLogin(HostSuccessAction success, HostFailureAction failure) {
    Call("doLogin", LoginSctuet(std::move(success), std::move(failure)));
}

void AndroidManager::DoGetTokenAndSsoid(HostSuccessAction success, HostFailureAction failure) {
    Call("doGetTokenAndSsoid", LoginSctuet(std::move(success), std::move(failure)));
}

void AndroidManager::DoGetUserInfo(HostSuccessAction success, HostFailureAction failure) {
    Call("doGetUserInfo", LoginSctuet(std::move(success), std::move(failure)));
}

void AndroidManager::DoExit(HostSuccessAction success, HostFailureAction failure) {
    Call("doExit", LoginSctuet(std::move(success), std::move(failure)));
}

bool AndroidManager::OnHostMessage(std::string_view message, const std::string& text) {
    if (message == "AndroidToPlexa") {
        engine::Log("Invoke AndroidToPlexa");
    } else if (message == "AndroidToPlexaParameter") {
        engine::Log("Invoke AndroidToPlexaParameter:{}", text);
    } else {
        return false;
    }
    return true;
}

}  // namespace proDrav
