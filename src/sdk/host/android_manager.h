#pragma once

#include <cstdint>
#include <string>

#include "engine/host/host_bridge.h"
#include "engine/scene/component.h"
#include "sdk/host/listeners.h"

namespace proDrav {

/// One wrapper for each method of the host activity, and no rule of the game: those are `KivGame`'s, its only
/// caller. Its object lasts for the run. The actions it is given run on the host's thread.
class AndroidManager final : public engine::Component, public engine::HostMessageReceiver {
public:
    void OpenAd(HostTextAction action);
    void InvokeAndroidCallBack(HostTextAction action);
    bool IsAdReady();
    void OpenAdBanner();
    void OpenAdNativeBanner(int percentHeight);
    void CloseAdBanner();
    void OpenAdInters();
    void OpenAdNativeInters();
    void OpenAdSplash();
    void OpenAdExpress(int percentTop, int percentLeft, int percentWidth, int percentHeight);
    void OpenAdExpressV2(int percentTop, int percentLeft, int percentWidth, int percentHeight);
    void ClostExpressAd();

    void ShowToast(const std::string& msg);
    /// Does nothing while vibration is switched off in the settings.
    void Shock(int time, int size);
    void JumpLeisureSubject();
    void ShowPrivacyPolicy();
    void ShowUserAgreement();
    void ShowFeedback();
    std::string GetPlatformName();
    int GetBangHeight();

    void GameLevelEvent(const std::string& gameLevelKey, int gameStaus, std::int64_t gameDuration,
                        const std::string& userLevel);
    void OrdinaryEvent(const std::string& eventKey);

    void DoLogin(HostSuccessAction success, HostFailureAction failure);
    void DoGetTokenAndSsoid(HostSuccessAction success, HostFailureAction failure);
    void DoGetUserInfo(HostSuccessAction success, HostFailureAction failure);
    void DoExit(HostSuccessAction success, HostFailureAction failure);

    bool OnHostMessage(std::string_view message, const std::string& text) override;

private:
    void Start() override;

    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args... args);

    /// The host activity; null when there is none.
    engine::HostHandle AUM;
};

}  // namespace proDrav
