/*
 * Turns C++ calls into calls of the native library and brings its answers back to the caller's
 * functions. A function that waits for an answer is stored in a slot of the run's Pending, and the
 * library gets a plain function generated for that slot, which later fetches the stored one and
 * passes it to CallFromLibrary. Server requests are kept by id instead, so several can be under
 * way at once.
 */
#include "sdk/native/sdk_api_proxy.h"

#include "engine/core/run_local.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/native/binding.h"
#include "sdk/native/cmap.h"

namespace proDrav {
namespace {

constexpr const char* kLogTag = "kivsdk_plexa";
constexpr int kExceptionCategory = 4;

// Each slot holds one function, so a second call of the same kind before the first is answered
// displaces the earlier function, which then gets no answer.
struct Pending {
    CallbackSlot<KivSdk::OnBecameForegroundListener> onBecameForegroundListener;
    CallbackSlot<KivSdk::OnBecameBackgroundListener> onBecameBackgroundListener;
    CallbackSlot<KivSdk::ExitAppCallback> exitAppCallback;
    CallbackSlot<KivSdk::GetAntiAddictionInfoCallback> getAntiAddictionInfoCallback;
    CallbackSlot<KivSdk::OnPauseMusicFunc> onPauseMusicFunc;
    CallbackSlot<KivSdk::OnResumeMusicFunc> onResumeMusicFunc;
    CallbackSlot<KivSdk::CheckAuditingCallback> checkAuditingCallback;
    CallbackSlot<KivSdk::JumpReturnListener> jumpMarketReturnListener;
    CallbackSlot<KivSdk::JumpReturnListener> openCommentReturnListener;
    RequestMap<std::shared_ptr<SdkApiProxy::RequestApi>> s_requestApiMap;
};

Pending& ThePending() { return engine::RunLocal<Pending>(); }

// These overloads prepare a callback's arguments: numbers pass unchanged, while texts are copied,
// because the library's pointer is valid only until the callback returns.
int FromLibrary(int value) { return value; }
std::string FromLibrary(kivsdk::Text text) { return CopyText(text); }

// The library's callbacks carry no context, so every slot needs a function of its own.

template <auto Slot>
void Fire() {
    // Peek leaves the function in its slot, so one registration serves every later signal until
    // another takes its place.
    CallFromLibrary((ThePending().*Slot).Peek());
}

/// The slot is emptied first, so that a function may register itself again.
template <auto Slot, class... Args>
void FireOnce(Args... args) {
    // With the arguments int, Text, int the stored function receives an int, a std::string and an
    // int.
    CallFromLibrary((ThePending().*Slot).Take(), FromLibrary(args)...);
}

/// Fills a slot, and gives what the library is to call: null when nobody waits.
template <auto Slot, class Function>
kivsdk::Signal Listen(const Function& function) {
    (ThePending().*Slot).Exchange(function);
    return function ? &Fire<Slot> : nullptr;
}

// Args must spell out the parameters of the library's callback type, as they cannot be deduced:
// `int` gives a ResultCallback, and an empty list gives a Signal.
template <auto Slot, class... Args, class Function>
auto AwaitOnce(const Function& function) -> void (*)(Args...) {
    (ThePending().*Slot).Exchange(function);
    // The slot is filled before the library learns the pointer, since an answer may come on
    // another thread at once. A null function has by now cleared whatever waited there.
    if (!function) return nullptr;
    return &FireOnce<Slot, Args...>;
}

void OnRequestAppMainThread() {
    engine::Guard([] { KivThread::run([] { KIVSDK(Kivsdk_dispatchAppMainThread)(); }); });
}

void OnRequestApiFinish(int requestApiId, int errorCode, kivsdk::Text errorMsg, kivsdk::Text response) {
    // Taking the entry out makes the first answer the only one; an id that is no longer in the map
    // is ignored. The pointer taken also keeps the request alive while it finishes.
    if (const auto request = ThePending().s_requestApiMap.Take(requestApiId)) {
        (*request)->onRequestFinish(errorCode, CopyText(errorMsg), CopyText(response));
    }
}

}  // namespace

// The row's name is pasted into the library's, so the two must match: a row `hasVibrator` calls
// Kivsdk_hasVibrator. The cast turns an int answer into a bool, where any non-zero value is true.
#define DEFINE_DIRECT_OPERATION(Result, name, parameters, arguments) \
    Result SdkApiProxy::name parameters { return static_cast<Result>(KIVSDK(Kivsdk_##name) arguments); }

SDK_DIRECT_OPERATIONS(DEFINE_DIRECT_OPERATION)
SDK_PROPERTY_OPERATIONS(DEFINE_DIRECT_OPERATION)

void SdkApiProxy::init() {
    // Comes first so that the library can already ask for the main thread while it starts.
    KIVSDK(Kivsdk_onRequestAppMainThread)(&OnRequestAppMainThread);
    KIVSDK(Kivsdk_init)();
}

void SdkApiProxy::printLog(LogPriority priority, NativeText text) {
    KIVSDK(Kivsdk_printLog)(static_cast<int>(priority), kLogTag, text);
}

void SdkApiProxy::reportException(NativeText type, NativeText msg, NativeText traceback, bool quitProgram) {
    KIVSDK(Kivsdk_reportException)(kExceptionCategory, type, msg, traceback, quitProgram);
}

NullableText SdkApiProxy::getProperty(NativeText key, NullableText defValue, int bufferSize) {
    // The default is returned as it is, null included. Below, bufferSize goes both to the buffer's
    // maker and to the library, and the two must get the same figure.
    if (!hasProperty(key)) return defValue;
    return ReadOutText(bufferSize, [&](char* buffer) { KIVSDK(Kivsdk_getProperty)(key, buffer, bufferSize); });
}

KivSdk::Rect SdkApiProxy::getSafeInsets() {
    KivSdk::Rect insets;
    KIVSDK(Kivsdk_getSafeInsets)(&insets.left, &insets.top, &insets.right, &insets.bottom);
    return insets;
}

void SdkApiProxy::setOnBecameForegroundListener(const KivSdk::OnBecameForegroundListener& listener) {
    KIVSDK(Kivsdk_setOnBecameForegroundListener)(Listen<&Pending::onBecameForegroundListener>(listener));
}

void SdkApiProxy::setOnBecameBackgroundListener(const KivSdk::OnBecameBackgroundListener& listener) {
    KIVSDK(Kivsdk_setOnBecameBackgroundListener)(Listen<&Pending::onBecameBackgroundListener>(listener));
}

void SdkApiProxy::showExitApp(const KivSdk::ExitAppCallback& callback) {
    KIVSDK(Kivsdk_showExitApp)(AwaitOnce<&Pending::exitAppCallback, int>(callback));
}

void SdkApiProxy::doGetAntiAddictionInfo(const KivSdk::GetAntiAddictionInfoCallback& callback) {
    const auto answer = AwaitOnce<&Pending::getAntiAddictionInfoCallback, int, kivsdk::Text, int>(callback);
    KIVSDK(Kivsdk_doGetAntiAddictionInfo)(answer);
}

void SdkApiProxy::onPauseMusic(const KivSdk::OnPauseMusicFunc& callback) {
    // Without a function the library is not called at all, although the slot has been emptied;
    // onResumeMusic passes the null on.
    if (const auto answer = AwaitOnce<&Pending::onPauseMusicFunc>(callback)) KIVSDK(Kivsdk_onPauseMusic)(answer);
}

void SdkApiProxy::onResumeMusic(const KivSdk::OnResumeMusicFunc& callback) {
    KIVSDK(Kivsdk_onResumeMusic)(AwaitOnce<&Pending::onResumeMusicFunc>(callback));
}

void SdkApiProxy::checkAuditing(const KivSdk::CheckAuditingCallback& callback) {
    KIVSDK(Kivsdk_checkAuditing)(AwaitOnce<&Pending::checkAuditingCallback, int>(callback));
}

void SdkApiProxy::jumpMarket(int jumpType, NativeText path, const KivSdk::JumpReturnListener& listener) {
    // This entry point gets a function even when nobody waits for its answer.
    ThePending().jumpMarketReturnListener.Exchange(listener);
    KIVSDK(Kivsdk_jumpMarket)(jumpType, path, &FireOnce<&Pending::jumpMarketReturnListener, int>);
}

void SdkApiProxy::openComment(const KivSdk::JumpReturnListener& listener) {
    KIVSDK(Kivsdk_openComment)(AwaitOnce<&Pending::openCommentReturnListener, int>(listener));
}

void SdkApiProxy::requestApi(const std::string& apiPath, const RequestParams& params, int timeout,
                             const KivSdk::RequestApiCallback& callback) {
    // The pointer made here dies with this statement. What keeps the request alive until its
    // answer is the entry that request() adds to the map.
    std::make_shared<RequestApi>(apiPath, params, timeout, callback)->request();
}

SdkApiProxy::RequestApi::RequestApi(std::string path, RequestParams params, int timeLimit,
                                    KivSdk::RequestApiCallback callback)
    : apiPath(std::move(path)),
      requestParams(std::move(params)),
      timeout(timeLimit),
      requestApiCallback(std::move(callback)) {}

void SdkApiProxy::RequestApi::request() {
    if (std::exchange(isRequest, true)) return;
    // Stored before the library is called, because the answer may arrive before that call returns.
    // shared_from_this needs an object that a shared_ptr already owns.
    const int id = ThePending().s_requestApiMap.Add(shared_from_this());
    const CMap params(requestParams);
    KIVSDK(Kivsdk_requestApi)(id, apiPath.c_str(), params.cmapPtr(), timeout, &OnRequestApiFinish);
}

void SdkApiProxy::RequestApi::onRequestFinish(int errorCode, const std::string& errorMsg, const std::string& response) {
    // The callback is swapped for null under the lock, so of two answers only one gets it.
    auto lock = LockBinding();
    const KivSdk::RequestApiCallback callback = std::exchange(requestApiCallback, nullptr);
    // Released before the callback is passed on: the SdkManager getters take the same
    // non-recursive mutex, and a callback run here that used one would wait for itself.
    lock.unlock();
    CallFromLibrary(callback, errorCode, errorMsg, response);
}

}  // namespace proDrav
