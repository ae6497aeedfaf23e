/*
 * Sends advert requests to the library under a number and leads each report back to its caller by
 * that number. Opening an advert files an `OpenAdParam`; the success, click and reward reports
 * look it up and leave it there, while failure and closing take it out, so later reports with that
 * id are ignored. Loading has a map of its own and a single answer.
 */
#include "sdk/native/ads_api_proxy.h"

#include "engine/core/run_local.h"
#include "sdk/native/ad_info_impl.h"
#include "sdk/native/binding.h"

namespace proDrav {
namespace {

using KivAds::OpenAdCallback;

class OpenAdParam {
public:
    explicit OpenAdParam(KivAds::OpenAdCallbackPtr callback) : openAdCallback(std::move(callback)) {}

    /// The advert's information as of this report, which need not carry a map.
    std::shared_ptr<AdInfoImpl> UpdateAdInfo(kivsdk::Map map) {
        // The lock is not recursive, so no caller may hold it here; `Find` and `Take` have
        // released it when they return. `pointAt` takes the advert's own mutex inside this lock,
        // an order that new code must keep.
        const auto lock = LockBinding();
        if (map == kivsdk::Map::None) return adInfo;
        if (adInfo) {
            // The object stays the same across reports, so a pointer that the game kept from an
            // earlier one follows to the new map.
            adInfo->pointAt(map);
        } else {
            adInfo = std::make_shared<AdInfoImpl>(map);
        }
        return adInfo;
    }

    const KivAds::OpenAdCallbackPtr openAdCallback;

private:
    std::shared_ptr<AdInfoImpl> adInfo;
};

struct LoadAdParam {
    KivAds::LoadAdFinishCallback loadAdFinishCallback;
};

struct Pending {
    // Shared pointers, because `Find` returns a copy and the reports of one advert must all see
    // the same `adInfo`.
    RequestMap<std::shared_ptr<OpenAdParam>> s_openAdParamMap;
    RequestMap<LoadAdParam> s_loadAdParamMap;
};

Pending& ThePending() { return engine::RunLocal<Pending>(); }

int AddOpenRequest(const KivAds::OpenAdCallbackPtr& callback) {
    return ThePending().s_openAdParamMap.Add(std::make_shared<OpenAdParam>(callback));
}

/// A report after which the advert goes on showing.
template <void (OpenAdCallback::*Report)(const KivAds::AdInfoPtr&)>
void OnProgress(int id, kivsdk::Map map) {
    const auto request = ThePending().s_openAdParamMap.Find(id).value_or(nullptr);
    if (!request || !request->openAdCallback) return;
    engine::Guard([&] { (*request->openAdCallback.*Report)(request->UpdateAdInfo(map)); });
}

constexpr kivsdk::AdCallback OnSuccess = &OnProgress<&OpenAdCallback::onShowSuccess>;
constexpr kivsdk::AdCallback OnClicked = &OnProgress<&OpenAdCallback::onClicked>;
constexpr kivsdk::AdCallback OnReward = &OnProgress<&OpenAdCallback::onReward>;

void OnFail(int id, int errorCode, kivsdk::Text errorMsg) {
    const auto request = ThePending().s_openAdParamMap.Take(id).value_or(nullptr);
    if (!request || !request->openAdCallback) return;
    engine::Guard([&] { request->openAdCallback->onShowFail(errorCode, CopyText(errorMsg)); });
}

void OnClosed(int id, kivsdk::Map map) {
    const auto request = ThePending().s_openAdParamMap.Take(id).value_or(nullptr);
    if (!request || !request->openAdCallback) return;
    engine::Guard([&] {
        // If closing brings no map, the information of earlier reports is used; if none ever came,
        // the callback gets null.
        const std::shared_ptr<AdInfoImpl> adInfo = request->UpdateAdInfo(map);
        if (adInfo) adInfo->destroy();  // The library drops its map when this report returns.
        request->openAdCallback->onAdClosed(adInfo);
    });
}

void OnLoadFinish(int id, int loadedAdNum) {
    if (const auto request = ThePending().s_loadAdParamMap.Take(id)) {
        CallFromLibrary(request->loadAdFinishCallback, loadedAdNum);
    }
}

}  // namespace

// The cast turns the library's result into the declared type, and discards it for void.
#define DEFINE_DIRECT_OPERATION(Result, name, parameters, arguments) \
    Result AdsApiProxy::name parameters { return static_cast<Result>(KIVSDK(Kivsdk_Ads_##name) arguments); }

ADS_DIRECT_OPERATIONS(DEFINE_DIRECT_OPERATION)

void AdsApiProxy::openAd(NativeText name, int width, int height, int openTimeout,
                         const KivAds::OpenAdCallbackPtr& callback) {
    // Looked up before the request is filed: a missing entry point throws, and a request already
    // filed would then stay in the map. Filing in turn comes before the call, so that a report
    // made during it finds its id.
    const auto open = KIVSDK(Kivsdk_Ads_openAd);
    open(AddOpenRequest(callback), name, width, height, openTimeout, OnSuccess, OnFail, OnClosed, OnClicked, OnReward);
}

void AdsApiProxy::openExpressAd(NativeText name, int width, int height, int percentWidth, int percentHeight,
                                int percentLeft, int percentTop, int openTimeout,
                                const KivAds::OpenAdCallbackPtr& callback) {
    const auto open = KIVSDK(Kivsdk_Ads_openExpressAd);
    open(AddOpenRequest(callback), name, width, height, percentWidth, percentHeight, percentLeft, percentTop,
         openTimeout, OnSuccess, OnFail, OnClosed, OnClicked, OnReward);
}

void AdsApiProxy::loadAd(NativeText name, int width, int height, int loadCount, int loadTimeout,
                         const KivAds::LoadAdFinishCallback& callback) {
    const auto load = KIVSDK(Kivsdk_Ads_loadAd);
    // These ids are counted apart from those of opened adverts, so a load and an advert may both
    // be number 1.
    load(ThePending().s_loadAdParamMap.Add({callback}), name, width, height, loadCount, loadTimeout, OnLoadFinish);
}

}  // namespace proDrav
