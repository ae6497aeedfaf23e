#pragma once

namespace proDrav {

class IAccountApiProxy;
class IAdsApiProxy;
class IAnalyticsApiProxy;
class IAppInfoApiProxy;
class ISdkApiProxy;

/// Holds the five APIs of the native library, each made on first use, from any thread, and kept for the run.
/// Game code goes through their facades: `KivSdk`, `KivAppInfo`, `KivAds`, `KivAccount` and `KivAnalytics`.
namespace SdkManager {

/// Starts the main-thread queue, the crash reporter and the library, in that order.
void init();

ISdkApiProxy& getSdkApi();
IAppInfoApiProxy& getAppInfoApi();
IAdsApiProxy& getAdsApi();
IAccountApiProxy& getAccountApiProxy();
IAnalyticsApiProxy& getAnalyticsApi();

}  // namespace SdkManager
}  // namespace proDrav
