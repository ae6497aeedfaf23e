// The stand-in library's exports: each records its call and gives a desktop's answer.

#include <algorithm>
#include <memory>

#include "kivsdk/inspection.h"
#include "kivsdk/library.h"

// Journals the call under the exported function's own name, which is also the name
// StandIn_callbackOf looks up. __VA_OPT__ drops the comma when there are no arguments.
#define RECORD(...) library->Calls().Record(__func__ __VA_OPT__(, ) __VA_ARGS__)

namespace kivsdk {
namespace {

constexpr int kOk = 0;
constexpr int kUnavailable = -1;
constexpr int kAdultAge = 18;
// The player's consent lives among the ordinary properties, so Kivsdk_getProperty and
// StandIn_setProperty reach it too.
constexpr Text kAgreedKey = "isAgreeUserAgreement";

// Made by Library_OnLoad. The other exports use it without a check, so loading must come first.
std::unique_ptr<Library> library;

/// Fills a slot, with a terminator when there is room for one.
void WriteSlot(const std::string& text, char* slot, int size) {
    // A negative size becomes 0 here; cast directly, it would turn into a huge room.
    const auto room = static_cast<std::size_t>(std::max(size, 0));
    // copy writes at most room characters, adds no terminator and returns how many it wrote.
    const std::size_t length = text.copy(slot, room);
    // In a slot of 4, "abc" gets its terminator, while "abcd" fills the slot and has none.
    if (length < room) slot[length] = '\0';
}

/// Always leaves room for the terminator.
void WriteText(const std::optional<std::string>& text, char* buffer, int size) {
    // With a size of 4, "abcd" is cut to "abc" and its terminator. No value is written as an empty
    // text, and a size of 0 or less leaves the buffer untouched.
    if (size > 0) WriteSlot(text.value_or("").substr(0, static_cast<std::size_t>(size) - 1), buffer, size);
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void Library_OnLoad(engine::NativeLibrary::MessageSender sendMessage) {
    // A further load replaces the whole state, so properties, maps and journal begin anew.
    library = std::make_unique<Library>(sendMessage);
}

// Stops the thread that answers but keeps the object, which lives until the next load or the end
// of the statics.
[[gnu::visibility("default")]] void Library_OnUnload() { library->Stop(); }

// clang-format off

// ---- General

void Kivsdk_onRequestAppMainThread(Signal request) { RECORD(request); library->SetMainThreadRequest(request); }
// Start calls the function given to Kivsdk_onRequestAppMainThread, so that one has to be
// registered before this call to be heard.
void Kivsdk_init() { RECORD(); library->Start(); }
// Start queues no work for the main thread, so there is nothing to run here.
void Kivsdk_dispatchAppMainThread() { RECORD(); }
void Kivsdk_addResPath(Text path) { RECORD(path); }
void Kivsdk_printLog(int priority, Text tag, Text text) {
    RECORD(priority, tag, text); library->PrintLog(priority, tag, text);
}
void Kivsdk_reportException(int category, Text type, Text msg, Text traceback, Bool quitProgram) {
    RECORD(category, type, msg, traceback, quitProgram);
}

// A property whose value is an empty text still counts as present.
Bool Kivsdk_hasProperty(Text key) { RECORD(key); return library->Property(key).has_value(); }
// An absent property and an empty one both give an empty text; only Kivsdk_hasProperty tells them
// apart.
void Kivsdk_getProperty(Text key, char* buffer, int bufferSize) {
    RECORD(key, buffer, bufferSize); WriteText(library->Property(key), buffer, bufferSize);
}
// A value that does not begin with a number gives defValue: "Desktop" with a default of 7 returns
// 7.
int Kivsdk_getPropertyInt(Text key, int defValue) {
    RECORD(key, defValue); return static_cast<int>(library->NumberProperty(key, defValue));
}
std::int64_t Kivsdk_getPropertyLong(Text key, std::int64_t defValue) {
    RECORD(key, defValue); return library->NumberProperty(key, defValue);
}
// The default counts only when the property is absent. A value of "1" reads as false even if
// defValue is true.
Bool Kivsdk_getPropertyBool(Text key, Bool defValue) {
    RECORD(key, defValue); return library->FlagProperty(key, defValue != 0);
}

// The insets are 0 until a test sets properties such as "safeTop". All four pointers are written
// unchecked, so none may be null.
void Kivsdk_getSafeInsets(float* left, float* top, float* right, float* bottom) {
    RECORD(left, top, right, bottom);
    *left = static_cast<float>(library->NumberProperty("safeLeft", 0));
    *top = static_cast<float>(library->NumberProperty("safeTop", 0));
    *right = static_cast<float>(library->NumberProperty("safeRight", 0));
    *bottom = static_cast<float>(library->NumberProperty("safeBottom", 0));
}

// Listeners are journaled and never called from here. A test can fetch one with StandIn_callbackOf
// and call it itself.
void Kivsdk_setOnBecameForegroundListener(Signal listener) { RECORD(listener); }
void Kivsdk_setOnBecameBackgroundListener(Signal listener) { RECORD(listener); }
Bool Kivsdk_isAppInForeground() { RECORD(); return true; }
Bool Kivsdk_isAppInBackground() { RECORD(); return false; }
Bool Kivsdk_checkAppInstalled(Text packageName) { RECORD(packageName); return false; }
void Kivsdk_showToast(Text text) { RECORD(text); library->ShowToast(text); }
Bool Kivsdk_isMoreGame() { RECORD(); return false; }
// Agrees with Kivsdk_isMoreGame, which says there is nothing to show.
int Kivsdk_showMoreGame() { RECORD(); return kUnavailable; }
Bool Kivsdk_isExitApp() { RECORD(); return true; }
// No dialog appears; the answer comes from the library's thread.
void Kivsdk_showExitApp(ResultCallback callback) { RECORD(callback); library->Answer(callback, true); }
void Kivsdk_doGetAntiAddictionInfo(AntiAddictionCallback callback) {
    // The name is a literal because only its pointer is kept until the library's thread makes the
    // call.
    RECORD(callback); library->Answer(callback, kOk, "游客", kAdultAge);
}
Bool Kivsdk_isBadWord(Text text) { RECORD(text); return false; }
void Kivsdk_onPauseMusic(Signal callback) { RECORD(callback); }
void Kivsdk_onResumeMusic(Signal callback) { RECORD(callback); }
Bool Kivsdk_hasVibrator() { RECORD(); return false; }
void Kivsdk_vibrate(int milliseconds, int amplitude) { RECORD(milliseconds, amplitude); }
void Kivsdk_cancelVibrate() { RECORD(); }
void Kivsdk_copyToClipboard(Text text) { RECORD(text); }
void Kivsdk_openUserAgreement() { RECORD(); }
void Kivsdk_openPrivacyPolicy() { RECORD(); }
Bool Kivsdk_isAppMustUserAgreement() { RECORD(); return false; }
Bool Kivsdk_isShowUserAgreementBtn() { RECORD(); return true; }
// False until the consent is set, since the default properties do not hold this key.
Bool Kivsdk_isAgreeUserAgreement() { RECORD(); return library->FlagProperty(kAgreedKey, false); }
void Kivsdk_setUserAgreement(Bool isAgree) {
    // Stored as the words that FlagProperty compares; any text but "true" would read as false.
    RECORD(isAgree); library->SetProperty(kAgreedKey, isAgree ? "true" : "false");
}
void Kivsdk_checkAuditing(ResultCallback callback) { RECORD(callback); library->Answer(callback, kOk); }
Bool Kivsdk_checkJumpMarket(int jumpType) { RECORD(jumpType); return false; }
void Kivsdk_jumpMarket(int jumpType, Text path, ResultCallback callback) {
    // The refusal goes through the callback, the same way a success would, so the caller's waiting
    // code is exercised.
    RECORD(jumpType, path, callback); library->Answer(callback, kUnavailable);
}
Bool Kivsdk_isComment() { RECORD(); return false; }
void Kivsdk_openComment(ResultCallback callback) { RECORD(callback); library->Answer(callback, kUnavailable); }

void Kivsdk_requestApi(int requestApiId, Text apiPath, Map params, int timeout, RequestCallback callback) {
    RECORD(requestApiId, apiPath, params, timeout, callback);
    // The id goes back with the answer so that the caller can match it to its request. The timeout
    // plays no part, as the refusal is queued at once.
    library->Answer(callback, requestApiId, kUnavailable, "offline", "");
}

// ---- Adverts

Bool Kivsdk_Ads_isAdReady(Text name, int width, int height) { RECORD(name, width, height); return true; }
// One advert for every name and size, in keeping with Kivsdk_Ads_isAdReady.
int Kivsdk_Ads_getLoadedAdNum(Text name, int width, int height) { RECORD(name, width, height); return 1; }
void Kivsdk_Ads_closeAd(Text name) { RECORD(name); }
void Kivsdk_Ads_setAutoLoadAd(Text name, int width, int height, int retainCount) {
    RECORD(name, width, height, retainCount);
}

void Kivsdk_Ads_openAd(int id, Text name, int width, int height, int openTimeout, AdCallback success,
                       AdFailCallback fail, AdCallback closed, AdCallback clicked, AdCallback reward) {
    RECORD(id, name, width, height, openTimeout, success, fail, closed, clicked, reward);
    // Neither fail nor clicked is passed on, so those two are never called by the library. Name,
    // size and timeout reach only the journal.
    library->PlayAdvert(id, success, reward, closed);
}

void Kivsdk_Ads_openExpressAd(int id, Text name, int width, int height, int percentWidth, int percentHeight,
                              int percentLeft, int percentTop, int openTimeout, AdCallback success, AdFailCallback fail,
                              AdCallback closed, AdCallback clicked, AdCallback reward) {
    RECORD(id, name, width, height, percentWidth, percentHeight, percentLeft, percentTop, openTimeout, success, fail,
           closed, clicked, reward);
    // Plays exactly as Kivsdk_Ads_openAd does; the placement is only journaled.
    library->PlayAdvert(id, success, reward, closed);
}

void Kivsdk_Ads_loadAd(int id, Text name, int width, int height, int loadCount, int loadTimeout,
                       AdLoadCallback finished) {
    RECORD(id, name, width, height, loadCount, loadTimeout, finished);
    // Reports the full number asked for: a loadCount of 3 is answered with 3.
    library->Answer(finished, id, loadCount);
}

// ---- Account

Bool Kivsdk_Account_isSupportLogin(Text loginType) { RECORD(loginType); return true; }
void Kivsdk_Account_login(Text loginType, LoginCallback finished) {
    // Every login type gets the same guest. The texts are literals, as Answer requires.
    RECORD(loginType, finished); library->Answer(finished, kOk, "", 1, "guest-token", "guest-id");
}

// ---- Analytics

void Kivsdk_Analytics_profileSignIn(Text provider, Text uid) { RECORD(provider, uid); }
// The analytics calls leave nothing behind but their journal entry, which is where a test can
// check them.
void Kivsdk_Analytics_profileSignOff() { RECORD(); }
void Kivsdk_Analytics_setPlayerLevel(int level) { RECORD(level); }
void Kivsdk_Analytics_payBuyCoin(int money, int coin, Text payType) { RECORD(money, coin, payType); }
void Kivsdk_Analytics_payBuyGoods(int money, Text goodsId, int goodsNum, int goodsPrice, Text payType) {
    RECORD(money, goodsId, goodsNum, goodsPrice, payType);
}
void Kivsdk_Analytics_buyGoods(Text goodsId, int goodsNum, int goodsPrice) { RECORD(goodsId, goodsNum, goodsPrice); }
void Kivsdk_Analytics_useGoods(Text goodsId, int goodsNum, int goodsPrice) { RECORD(goodsId, goodsNum, goodsPrice); }
void Kivsdk_Analytics_bonusCoin(int coin, int trigger) { RECORD(coin, trigger); }
void Kivsdk_Analytics_bonusGoods(Text goodsId, int goodsNum, int goodsPrice, int trigger) {
    RECORD(goodsId, goodsNum, goodsPrice, trigger);
}
void Kivsdk_Analytics_startLevel(Text level) { RECORD(level); }
void Kivsdk_Analytics_finishLevel(Text level, Text score) { RECORD(level, score); }
void Kivsdk_Analytics_failLevel(Text level, Text score) { RECORD(level, score); }
// The journal writes out the map's entries during the call, so the caller may free the map
// straight afterwards.
void Kivsdk_Analytics_setEvent(Text eventId, Map params) { RECORD(eventId, params); }

// ---- Maps

Map kivsdk_cmap_init_str_str() { RECORD(); return library->Maps().Create(); }
// A freed or unknown handle counts as an empty map and gives 0.
int kivsdk_cmap_getSize(Map map) { RECORD(map); return static_cast<int>(library->Maps().Read(map).size()); }
Bool kivsdk_cmap_containsKey(Map map, Text key) { RECORD(map, key); return library->Maps().Get(map, key).has_value(); }
// An absent key gives an empty text, just like an empty value; ask kivsdk_cmap_containsKey to tell
// them apart.
void kivsdk_cmap_getValue(Map map, Text key, char* buffer, int valueSize) {
    RECORD(map, key, buffer, valueSize); WriteText(library->Maps().Get(map, key), buffer, valueSize);
}
void kivsdk_cmap_setValue_str_str(Map map, Text key, Text value) {
    RECORD(map, key, value); library->Maps().Set(map, key, value);
}
// For maps the caller has created. Those handed to advert callbacks are freed by PlayAdvert.
void kivsdk_cmap_cleanup(Map map) { RECORD(map); library->Maps().Free(map); }

// clang-format on

void kivsdk_cmap_getAllKeyValue(Map map, char* keys, char* values, int keySize, int valueSize) {
    RECORD(map, keys, values, keySize, valueSize);
    // Walks a copy in key order, so a change from another thread cannot disturb the loop.
    for (const auto& [key, value] : library->Maps().Read(map)) {
        // Slots lie back to back: with a keySize of 16, the third key begins at byte 32. Both
        // buffers need a slot for each entry, and a text that fills its slot has no terminator, so
        // readers must stop at the slot's size.
        WriteSlot(key, keys, keySize);
        WriteSlot(value, values, valueSize);
        keys += keySize;
        values += valueSize;
    }
}

// ---- Inspection

void StandIn_takeCalls(void (*visit)(void* context, Text call), void* context) {
    // The journal is emptied and unlocked before the first visit, so a visitor may call the
    // library again. The text lives only as long as its visit.
    for (const std::string& call : library->Calls().Take()) visit(context, call.c_str());
}

Signal StandIn_callbackOf(Text entryPoint, int index) { return library->Calls().CallbackOf(entryPoint, index); }
void StandIn_setMuted(Bool isMuted) { library->SetMuted(isMuted != 0); }
// Adds or replaces a property. A null value is ignored, so this cannot remove one.
void StandIn_setProperty(Text key, Text value) { library->SetProperty(key, value); }
void StandIn_settle() { library->Settle(); }
// The properties are a map of their own, so a fresh library already counts 1. Adverts add two
// until their callbacks are done; settle first for a steady number.
int StandIn_mapCount() { return library->Maps().Count(); }

}  // extern "C"
}  // namespace kivsdk
