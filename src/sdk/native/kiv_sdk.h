#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/enum_names.h"
#include "sdk/native/native_text.h"
#include "sdk/native/operation_table.h"
#include "sdk/native/sdk_manager.h"

namespace proDrav {

NAMED_ENUM(LogPriority, Verbose = 2, Debug, Info, Warn, Error, Assert);

/// The general API of the native library, called on the main thread. A call throws `engine::NativeError` while the
/// library is missing. Callbacks run on the library's thread: what touches the game goes through `KivThread`.
namespace KivSdk {

/// The insets of the screen's safe area.
struct Rect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

using OnBecameForegroundListener = std::function<void()>;
using OnBecameBackgroundListener = std::function<void()>;
using ExitAppCallback = std::function<void(bool isConfirmExit)>;
using GetAntiAddictionInfoCallback = std::function<void(int resultCode, const std::string& realName, int age)>;
using OnPauseMusicFunc = std::function<void()>;
using OnResumeMusicFunc = std::function<void()>;
using CheckAuditingCallback = std::function<void(int result)>;
using JumpReturnListener = std::function<void(int resultCode)>;
using RequestApiCallback = std::function<void(int errorCode, const std::string& errorMsg, const std::string& response)>;

}  // namespace KivSdk

// clang-format off
/// Operations that are nothing but the entry point "Kivsdk_" + name.
#define SDK_DIRECT_OPERATIONS(X) \
    X(bool, isAppInForeground, (), ()) \
    X(bool, isAppInBackground, (), ()) \
    X(bool, checkAppInstalled, (NativeText packageName), (packageName)) \
    X(void, showToast, (NativeText text), (text)) \
    X(bool, isMoreGame, (), ()) \
    X(void, showMoreGame, (), ()) \
    X(bool, isExitApp, (), ()) \
    X(bool, isBadWord, (NativeText text), (text)) \
    X(bool, hasVibrator, (), ()) \
    X(void, vibrate, (int milliseconds, int amplitude), (milliseconds, amplitude)) \
    X(void, cancelVibrate, (), ()) \
    X(void, copyToClipboard, (NativeText text), (text)) \
    X(void, openUserAgreement, (), ()) \
    X(void, openPrivacyPolicy, (), ()) \
    X(bool, isAppMustUserAgreement, (), ()) \
    X(bool, isShowUserAgreementBtn, (), ()) \
    X(bool, isAgreeUserAgreement, (), ()) \
    X(void, setUserAgreement, (bool isAgree), (isAgree)) \
    X(bool, checkJumpMarket, (int jumpType), (jumpType)) \
    X(bool, isComment, (), ())

/// The same, but offered by `KivAppInfo` and not by `KivSdk`.
#define SDK_PROPERTY_OPERATIONS(X) \
    X(bool, hasProperty, (NativeText key), (key)) \
    X(int, getPropertyInt, (NativeText key, int defValue), (key, defValue)) \
    X(std::int64_t, getPropertyLong, (NativeText key, std::int64_t defValue), (key, defValue)) \
    X(bool, getPropertyBool, (NativeText key, bool defValue), (key, defValue))

/// Operations that add arguments or wait for an answer. The two listeners hear every report; each other function
/// runs once, and but for `requestApi` only the latest of its kind does.
#define SDK_ADAPTED_OPERATIONS(X) \
    X(void, printLog, (LogPriority priority, NativeText text), (priority, text)) \
    X(void, reportException, (NativeText type, NativeText msg, NativeText traceback, bool quitProgram), \
      (type, msg, traceback, quitProgram)) \
    X(KivSdk::Rect, getSafeInsets, (), ()) \
    X(void, setOnBecameForegroundListener, (const KivSdk::OnBecameForegroundListener& listener), (listener)) \
    X(void, setOnBecameBackgroundListener, (const KivSdk::OnBecameBackgroundListener& listener), (listener)) \
    X(void, showExitApp, (const KivSdk::ExitAppCallback& callback), (callback)) \
    X(void, doGetAntiAddictionInfo, (const KivSdk::GetAntiAddictionInfoCallback& callback), (callback)) \
    X(void, onPauseMusic, (const KivSdk::OnPauseMusicFunc& callback), (callback)) \
    X(void, onResumeMusic, (const KivSdk::OnResumeMusicFunc& callback), (callback)) \
    X(void, checkAuditing, (const KivSdk::CheckAuditingCallback& callback), (callback)) \
    X(void, jumpMarket, (int jumpType, NativeText path, const KivSdk::JumpReturnListener& listener), \
      (jumpType, path, listener)) \
    X(void, openComment, (const KivSdk::JumpReturnListener& listener), (listener)) \
    X(void, requestApi, \
      (const std::string& apiPath, const RequestParams& params, int timeout, const KivSdk::RequestApiCallback& callback), \
      (apiPath, params, timeout, callback))
// clang-format on

class ISdkApiProxy {
public:
    virtual ~ISdkApiProxy() = default;

    virtual void init() = 0;
    virtual NullableText getProperty(NativeText key, NullableText defValue, int bufferSize) = 0;
    SDK_DIRECT_OPERATIONS(DECLARE_INTERFACE_OPERATION)
    SDK_PROPERTY_OPERATIONS(DECLARE_INTERFACE_OPERATION)
    SDK_ADAPTED_OPERATIONS(DECLARE_INTERFACE_OPERATION)
};

namespace KivSdk {

inline ISdkApiProxy& Api() { return SdkManager::getSdkApi(); }

using SdkManager::init;
SDK_DIRECT_OPERATIONS(DEFINE_FACADE_OPERATION)
SDK_ADAPTED_OPERATIONS(DEFINE_FACADE_OPERATION)

inline void printLog(NativeText text) { printLog(LogPriority::Info, text); }
inline bool checkJumpMarket() { return checkJumpMarket(0); }
inline void jumpMarket(const JumpReturnListener& listener) { jumpMarket(0, nullptr, listener); }

}  // namespace KivSdk
}  // namespace proDrav
