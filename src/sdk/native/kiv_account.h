#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/native/native_text.h"
#include "sdk/native/operation_table.h"
#include "sdk/native/sdk_manager.h"

namespace proDrav {

/// The native library's own account login. Called on the main thread; the answer comes on the library's.
namespace KivAccount {

struct LoginInfo {
    int timestamp = 0;
    /// A secret: never log it.
    std::string token;
    std::string openId;
};

class LoginListener {
public:
    virtual ~LoginListener() = default;

    virtual void OnLoginSuccess(const LoginInfo& loginInfo) = 0;
    virtual void OnLoginFailure(const std::string& reason) = 0;
};

using LoginListenerPtr = std::shared_ptr<LoginListener>;

/// The same from functions, either of which may be empty.
class LoginListenerDelegate final : public LoginListener {
public:
    LoginListenerDelegate(std::function<void(const LoginInfo&)> success,
                          std::function<void(const std::string&)> failure)
        : onLoginSuccessDelegate(std::move(success)), onLoginFailureDelegate(std::move(failure)) {}

    void OnLoginSuccess(const LoginInfo& loginInfo) override {
        if (onLoginSuccessDelegate) onLoginSuccessDelegate(loginInfo);
    }

    void OnLoginFailure(const std::string& reason) override {
        if (onLoginFailureDelegate) onLoginFailureDelegate(reason);
    }

private:
    std::function<void(const LoginInfo&)> onLoginSuccessDelegate;
    std::function<void(const std::string&)> onLoginFailureDelegate;
};

}  // namespace KivAccount

// clang-format off
/// One login waits at a time: a newer one takes its place, and its listener never hears.
#define ACCOUNT_OPERATIONS(X) \
    X(bool, isSupportLogin, (NativeText loginType), (loginType)) \
    X(void, login, (NativeText loginType, const KivAccount::LoginListenerPtr& listener), (loginType, listener))
// clang-format on

class IAccountApiProxy {
public:
    virtual ~IAccountApiProxy() = default;

    ACCOUNT_OPERATIONS(DECLARE_INTERFACE_OPERATION)
};

namespace KivAccount {

inline IAccountApiProxy& Api() { return SdkManager::getAccountApiProxy(); }

ACCOUNT_OPERATIONS(DEFINE_FACADE_OPERATION)

}  // namespace KivAccount
}  // namespace proDrav
