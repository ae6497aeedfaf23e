#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/native/native_text.h"
#include "sdk/native/operation_table.h"
#include "sdk/native/sdk_manager.h"

namespace proDrav {

/// The adverts of the native library, by the name of their placement. Called on the main thread; reports come on
/// the library's.
namespace KivAds {

/// What the library says about one advert. It stays readable after the advert has closed, from any thread.
class AdInfo {
public:
    virtual ~AdInfo() = default;

    /// 0 when unknown.
    virtual int getAdType() const = 0;
    /// -2 when unknown.
    virtual int getEcpm() const = 0;
    virtual bool hasReward() const = 0;
    virtual NullableText getValue(const std::string& key) const = 0;
    virtual TextMap getAllValue() const = 0;
};

/// Null until a report has carried information.
using AdInfoPtr = std::shared_ptr<const AdInfo>;

/// Hears about one opened advert, until it fails or closes.
class OpenAdCallback {
public:
    virtual ~OpenAdCallback() = default;

    virtual void onShowSuccess(const AdInfoPtr& adInfo) = 0;
    virtual void onShowFail(int errorCode, const std::string& errorMsg) = 0;
    virtual void onAdClosed(const AdInfoPtr& adInfo) = 0;
    virtual void onClicked(const AdInfoPtr& adInfo) = 0;
    virtual void onReward(const AdInfoPtr& adInfo) = 0;
};

using OpenAdCallbackPtr = std::shared_ptr<OpenAdCallback>;

/// The same from functions, any of which may be empty.
class OpenAdCallbackDelegate final : public OpenAdCallback {
public:
    using Report = std::function<void(const AdInfoPtr& adInfo)>;
    using Failure = std::function<void(int errorCode, const std::string& errorMsg)>;

    OpenAdCallbackDelegate(Report success, Failure fail, Report closed = nullptr, Report clicked = nullptr,
                           Report reward = nullptr);

    void onShowSuccess(const AdInfoPtr& adInfo) override;
    void onShowFail(int errorCode, const std::string& errorMsg) override;
    void onAdClosed(const AdInfoPtr& adInfo) override;
    void onClicked(const AdInfoPtr& adInfo) override;
    void onReward(const AdInfoPtr& adInfo) override;

private:
    Report openAdSuccessCallback;
    Failure openAdFailCallback;
    Report openAdOnClosedCallback;
    Report openAdOnClickedCallback;
    Report openAdOnRewardCallback;
};

using LoadAdFinishCallback = std::function<void(int loadedAdNum)>;

}  // namespace KivAds

// clang-format off
/// Operations that are nothing but the entry point "Kivsdk_Ads_" + name.
#define ADS_DIRECT_OPERATIONS(X) \
    X(bool, isAdReady, (NativeText name, int width, int height), (name, width, height)) \
    X(int, getLoadedAdNum, (NativeText name, int width, int height), (name, width, height)) \
    X(void, closeAd, (NativeText name), (name)) \
    X(void, setAutoLoadAd, (NativeText name, int width, int height, int retainCount), (name, width, height, retainCount))

#define ADS_REQUEST_OPERATIONS(X) \
    X(void, openAd, \
      (NativeText name, int width, int height, int openTimeout, const KivAds::OpenAdCallbackPtr& callback), \
      (name, width, height, openTimeout, callback)) \
    X(void, openExpressAd, \
      (NativeText name, int width, int height, int percentWidth, int percentHeight, int percentLeft, int percentTop, \
       int openTimeout, const KivAds::OpenAdCallbackPtr& callback), \
      (name, width, height, percentWidth, percentHeight, percentLeft, percentTop, openTimeout, callback)) \
    X(void, loadAd, \
      (NativeText name, int width, int height, int loadCount, int loadTimeout, \
       const KivAds::LoadAdFinishCallback& callback), \
      (name, width, height, loadCount, loadTimeout, callback))
// clang-format on

class IAdsApiProxy {
public:
    virtual ~IAdsApiProxy() = default;

    ADS_DIRECT_OPERATIONS(DECLARE_INTERFACE_OPERATION)
    ADS_REQUEST_OPERATIONS(DECLARE_INTERFACE_OPERATION)
};

namespace KivAds {

inline IAdsApiProxy& Api() { return SdkManager::getAdsApi(); }

ADS_DIRECT_OPERATIONS(DEFINE_FACADE_OPERATION)
ADS_REQUEST_OPERATIONS(DEFINE_FACADE_OPERATION)

// A width and height of 0 leave the size to the library.

inline bool isAdReady(NativeText name) { return isAdReady(name, 0, 0); }

inline void openAd(NativeText name, int openTimeout = 0, const OpenAdCallbackPtr& callback = nullptr) {
    openAd(name, 0, 0, openTimeout, callback);
}

inline void openExpressAd(NativeText name, int percentWidth, int percentHeight, int percentLeft, int percentTop,
                          int openTimeout, const OpenAdCallbackPtr& callback) {
    openExpressAd(name, 0, 0, percentWidth, percentHeight, percentLeft, percentTop, openTimeout, callback);
}

}  // namespace KivAds
}  // namespace proDrav
