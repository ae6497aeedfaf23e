/*
 * Declares the C functions, callback types and map handle through which the game talks to the
 * platform library. Answers that come later arrive through function pointers; as these carry no
 * context, adverts and server requests send an integer id along and get it back with the answer.
 * Longer results go into buffers that the caller provides. A map has to be created, filled, passed
 * on and then released with the calls at the end.
 */
#pragma once

#include <cstdint>

/// The C interface of the platform's native library. Nothing links against these: the binding takes their types
/// and looks them up by name (see `KIVSDK`).
///
/// Texts are zero-terminated UTF-8 or null, and like maps are valid only during the call that passes them. A
/// boolean is an `int`. Callbacks carry no context and come on any thread; a null one asks for no answer.
namespace kivsdk {

using Text = const char*;
using Bool = int;
/// A map from text to text that lives in the library.
enum class Map : std::intptr_t { None };

using Signal = void (*)();
using ResultCallback = void (*)(int result);
using AntiAddictionCallback = void (*)(int resultCode, Text realName, int age);
using RequestCallback = void (*)(int requestApiId, int errorCode, Text errorMsg, Text response);
using AdCallback = void (*)(int id, Map adInfo);
using AdFailCallback = void (*)(int id, int errorCode, Text errorMsg);
using AdLoadCallback = void (*)(int id, int loadedAdNum);
using LoginCallback = void (*)(int result, Text reason, int timestamp, Text token, Text openId);

#pragma GCC visibility push(default)
extern "C" {

// SdkApiProxy::init registers this before it calls Kivsdk_init. The signal is only a request: the
// receiver answers it by arranging a call to Kivsdk_dispatchAppMainThread.
void Kivsdk_onRequestAppMainThread(Signal request);
void Kivsdk_init();
void Kivsdk_dispatchAppMainThread();
void Kivsdk_addResPath(Text path);
void Kivsdk_printLog(int priority, Text tag, Text text);
void Kivsdk_reportException(int category, Text type, Text msg, Text traceback, Bool quitProgram);
Bool Kivsdk_hasProperty(Text key);
// Returns nothing, so a missing key does not show in the result: the proxy asks Kivsdk_hasProperty
// first and supplies the default itself, since only the typed getters below take one.
void Kivsdk_getProperty(Text key, char* buffer, int bufferSize);
int Kivsdk_getPropertyInt(Text key, int defValue);
std::int64_t Kivsdk_getPropertyLong(Text key, std::int64_t defValue);
Bool Kivsdk_getPropertyBool(Text key, Bool defValue);
void Kivsdk_getSafeInsets(float* left, float* top, float* right, float* bottom);
void Kivsdk_setOnBecameForegroundListener(Signal listener);
void Kivsdk_setOnBecameBackgroundListener(Signal listener);
Bool Kivsdk_isAppInForeground();
Bool Kivsdk_isAppInBackground();
Bool Kivsdk_checkAppInstalled(Text packageName);
void Kivsdk_showToast(Text text);
Bool Kivsdk_isMoreGame();
int Kivsdk_showMoreGame();
Bool Kivsdk_isExitApp();
void Kivsdk_showExitApp(ResultCallback callback);
void Kivsdk_doGetAntiAddictionInfo(AntiAddictionCallback callback);
Bool Kivsdk_isBadWord(Text text);
void Kivsdk_onPauseMusic(Signal callback);
void Kivsdk_onResumeMusic(Signal callback);
Bool Kivsdk_hasVibrator();
void Kivsdk_vibrate(int milliseconds, int amplitude);
void Kivsdk_cancelVibrate();
void Kivsdk_copyToClipboard(Text text);
void Kivsdk_openUserAgreement();
void Kivsdk_openPrivacyPolicy();
Bool Kivsdk_isAppMustUserAgreement();
Bool Kivsdk_isShowUserAgreementBtn();
Bool Kivsdk_isAgreeUserAgreement();
void Kivsdk_setUserAgreement(Bool isAgree);
void Kivsdk_checkAuditing(ResultCallback callback);
Bool Kivsdk_checkJumpMarket(int jumpType);
void Kivsdk_jumpMarket(int jumpType, Text path, ResultCallback callback);
Bool Kivsdk_isComment();
void Kivsdk_openComment(ResultCallback callback);
// The proxy finds the waiting request by the id that comes back, so the callback has to give the
// one sent here.
void Kivsdk_requestApi(int requestApiId, Text apiPath, Map params, int timeout, RequestCallback callback);

// An advert is addressed by name, width and height together, but Kivsdk_Ads_closeAd takes the name
// alone and so cannot tell two sizes apart.
Bool Kivsdk_Ads_isAdReady(Text name, int width, int height);
int Kivsdk_Ads_getLoadedAdNum(Text name, int width, int height);
// Four of the five callbacks share one type, so only their order tells them apart, and two that
// are swapped still compile.
void Kivsdk_Ads_openAd(int id, Text name, int width, int height, int openTimeout, AdCallback success,
                       AdFailCallback fail, AdCallback closed, AdCallback clicked, AdCallback reward);
// The placement is four integers in the order width, height, left, top, whereas
// KivGame::OpenAdExpress starts with top and left; a mix-up compiles.
void Kivsdk_Ads_openExpressAd(int id, Text name, int width, int height, int percentWidth, int percentHeight,
                              int percentLeft, int percentTop, int openTimeout, AdCallback success, AdFailCallback fail,
                              AdCallback closed, AdCallback clicked, AdCallback reward);
void Kivsdk_Ads_closeAd(Text name);
void Kivsdk_Ads_setAutoLoadAd(Text name, int width, int height, int retainCount);
void Kivsdk_Ads_loadAd(int id, Text name, int width, int height, int loadCount, int loadTimeout,
                       AdLoadCallback finished);

Bool Kivsdk_Account_isSupportLogin(Text loginType);
// No id travels with a login, so nothing in an answer says which call it belongs to.
void Kivsdk_Account_login(Text loginType, LoginCallback finished);

void Kivsdk_Analytics_profileSignIn(Text provider, Text uid);
void Kivsdk_Analytics_profileSignOff();
void Kivsdk_Analytics_setPlayerLevel(int level);
void Kivsdk_Analytics_payBuyCoin(int money, int coin, Text payType);
void Kivsdk_Analytics_payBuyGoods(int money, Text goodsId, int goodsNum, int goodsPrice, Text payType);
void Kivsdk_Analytics_buyGoods(Text goodsId, int goodsNum, int goodsPrice);
void Kivsdk_Analytics_useGoods(Text goodsId, int goodsNum, int goodsPrice);
void Kivsdk_Analytics_bonusCoin(int coin, int trigger);
void Kivsdk_Analytics_bonusGoods(Text goodsId, int goodsNum, int goodsPrice, int trigger);
void Kivsdk_Analytics_startLevel(Text level);
void Kivsdk_Analytics_finishLevel(Text level, Text score);
void Kivsdk_Analytics_failLevel(Text level, Text score);
void Kivsdk_Analytics_setEvent(Text eventId, Map params);

Map kivsdk_cmap_init_str_str();
// Needed before kivsdk_cmap_getAllKeyValue, which is not told how many entries its buffers hold: 3
// entries with a keySize of 64 need 192 bytes of keys.
int kivsdk_cmap_getSize(Map map);
Bool kivsdk_cmap_containsKey(Map map, Text key);
void kivsdk_cmap_getValue(Map map, Text key, char* buffer, int valueSize);
void kivsdk_cmap_setValue_str_str(Map map, Text key, Text value);
/// Entry i goes to slot i of each buffer. A text that fills its slot has no terminator.
void kivsdk_cmap_getAllKeyValue(Map map, char* keys, char* values, int keySize, int valueSize);
void kivsdk_cmap_cleanup(Map map);
}
#pragma GCC visibility pop

}  // namespace kivsdk
