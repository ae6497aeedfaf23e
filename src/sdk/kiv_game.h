#pragma once

#include <cstdint>
#include <string>

#include "engine/core/callback.h"

namespace proDrav {

class AndroidManager;
class KivUserManager;

/// The game's way to the host activity: videos and adverts, toasts, legal pages, analytics and the platform login.
/// Without a host every operation logs a line and gives a neutral result. It is called on the main thread and calls
/// back there, whichever thread the host answered on.
namespace KivGame {

/// (action, json) and (action, json, code).
using LoginSuccess = engine::Callback<int, const std::string&>;
using LoginFailure = engine::Callback<int, const std::string&, int>;

void SetMono(engine::Ref<AndroidManager> manager);

/// Plays a rewarded video. `action` runs at most once, a moment after the host reports it watched; any other answer
/// is a toast. The answer may come long after the screen that asked has closed, and the player has earned the
/// reward all the same: do not bind a payment to a panel.
void OpenAd(engine::Callback<> action);
/// The same through the native library, as a video and as a framed advert.
void OpenMaiLiangAd(engine::Callback<> action);
void OpenMaiLiangAdExpress(int percentWidth, int percentHeight, int percentLeft, int percentTop,
                           engine::Callback<> action);

bool IsAdReady();
void OpenAdBanner();
void OpenAdNativeBanner(int percentHeight);
void CloseAdBanner();
void OpenAdInters();
void OpenAdNativeInters();
void OpenAdSplash();
/// The host reports nothing about these, so `action` never runs.
void OpenAdExpress(int percentTop, int percentLeft, int percentWidth, int percentHeight,
                   const engine::Callback<>& action = nullptr);
void OpenAdExpressV2(int percentTop, int percentLeft, int percentWidth, int percentHeight);
void ClostExpressAd();

void ShowToast(const std::string& msg);
void Shock(int time, int size);
void JumpLeisureSubject();
void ShowPrivacyPolicy();
void ShowUserAgreement();
void ShowFeedback();
/// The channel that the game was published through.
std::string GetPlatformName();
/// The height of the screen's notch.
int GetBangHeight();

void GameLevelEvent(const std::string& gameLevelKey, int gameStaus, std::int64_t gameDuration,
                    const std::string& userLevel);
void OrdinaryEvent(const std::string& eventKey);

void DoLogin(LoginSuccess success, LoginFailure failure);
void DoGetTokenAndSsoid(LoginSuccess success, LoginFailure failure);
void DoGetUserInfo(LoginSuccess success, LoginFailure failure);
void DoExit(LoginSuccess success, LoginFailure failure);

void BeginLogin();
/// Null before the first `BeginLogin`.
engine::Ref<KivUserManager> UserManger();

}  // namespace KivGame
}  // namespace proDrav
