/*
 * Makes the five API proxies on demand and keeps them in one Binding for the run. A single mutex
 * guards their creation, and other code of the binding borrows it through LockBinding.
 */
#include "sdk/native/sdk_manager.h"

#include <memory>

#include "engine/core/run_local.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/native/account_api_proxy.h"
#include "sdk/native/ads_api_proxy.h"
#include "sdk/native/analytics_api_proxy.h"
#include "sdk/native/app_info_api_proxy.h"
#include "sdk/native/binding.h"
#include "sdk/native/crash_manager.h"
#include "sdk/native/sdk_api_proxy.h"

namespace proDrav {
namespace {

struct Binding {
    std::mutex mutex;
    std::unique_ptr<SdkApiProxy> sdkApiProxy;
    std::unique_ptr<AppInfoApiProxy> appInfoApiProxy;
    std::unique_ptr<AdsApiProxy> adsApiProxy;
    std::unique_ptr<AccountApiProxy> accountApiProxy;
    std::unique_ptr<AnalyticsApiProxy> analyticsApiProxy;
};

template <class Proxy>
Proxy& Get(std::unique_ptr<Proxy> Binding::*field) {
    std::unique_ptr<Proxy>& proxy = engine::RunLocal<Binding>().*field;
    const auto lock = LockBinding();
    // Tested under the lock, so two threads that ask together get the same proxy. A proxy's
    // constructor must not call a getter, which would wait for this very mutex.
    if (!proxy) proxy = std::make_unique<Proxy>();
    return *proxy;
}

}  // namespace

// Whoever holds this lock must let go before calling a getter below, as Get locks the same mutex.
std::unique_lock<std::mutex> LockBinding() { return std::unique_lock(engine::RunLocal<Binding>().mutex); }

void SdkManager::init() {
    MainThreadDispatcher::init();
    CrashManager::init();
    getSdkApi().init();
}

ISdkApiProxy& SdkManager::getSdkApi() { return Get(&Binding::sdkApiProxy); }
IAppInfoApiProxy& SdkManager::getAppInfoApi() { return Get(&Binding::appInfoApiProxy); }
IAdsApiProxy& SdkManager::getAdsApi() { return Get(&Binding::adsApiProxy); }
IAccountApiProxy& SdkManager::getAccountApiProxy() { return Get(&Binding::accountApiProxy); }
IAnalyticsApiProxy& SdkManager::getAnalyticsApi() { return Get(&Binding::analyticsApiProxy); }

}  // namespace proDrav
