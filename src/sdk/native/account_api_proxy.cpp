/*
 * Starts the library's login and hands the answer to the listener that waits in a single slot. A
 * newer `login` replaces that listener, and the earlier one then hears nothing.
 */
#include "sdk/native/account_api_proxy.h"

#include "engine/core/run_local.h"
#include "sdk/native/binding.h"

namespace proDrav {
namespace {

constexpr int kLoginSucceeded = 0;
constexpr int kLoginFailed = 1;

struct LoginParam {
    CallbackSlot<KivAccount::LoginListenerPtr> loginListener;
};

LoginParam& currentLoginParam() { return engine::RunLocal<LoginParam>(); }

void OnLoginFinish(int result, kivsdk::Text reason, int timestamp, kivsdk::Text token, kivsdk::Text openId) {
    // Taking the listener empties the slot, so a repeated report finds none and is ignored.
    const KivAccount::LoginListenerPtr listener = currentLoginParam().loginListener.Take();
    if (!listener) return;
    engine::Guard([&] {
        if (result == kLoginSucceeded) listener->OnLoginSuccess({timestamp, CopyText(token), CopyText(openId)});
        if (result == kLoginFailed) listener->OnLoginFailure(CopyText(reason));
    });
}

}  // namespace

bool AccountApiProxy::isSupportLogin(NativeText loginType) {
    return KIVSDK(Kivsdk_Account_isSupportLogin)(loginType) != 0;
}

void AccountApiProxy::login(NativeText loginType, const KivAccount::LoginListenerPtr& listener) {
    // Stored before the library is called, so that an answer given during that call finds its
    // listener.
    currentLoginParam().loginListener.Exchange(listener);
    KIVSDK(Kivsdk_Account_login)(loginType, &OnLoginFinish);
}

}  // namespace proDrav
