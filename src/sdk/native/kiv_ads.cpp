/*
 * Passes the reports about an opened advert on to the functions given at construction, one for
 * each kind of report, and ignores a report whose function is empty.
 */
#include "sdk/native/kiv_ads.h"

namespace proDrav::KivAds {

OpenAdCallbackDelegate::OpenAdCallbackDelegate(Report success, Failure fail, Report closed, Report clicked,
                                               Report reward)
    : openAdSuccessCallback(std::move(success)),
      openAdFailCallback(std::move(fail)),
      openAdOnClosedCallback(std::move(closed)),
      openAdOnClickedCallback(std::move(clicked)),
      openAdOnRewardCallback(std::move(reward)) {}

void OpenAdCallbackDelegate::onShowSuccess(const AdInfoPtr& adInfo) {
    // Calling an empty `std::function` throws `std::bad_function_call`, hence the test here and in
    // the methods below. The information is handed on as it came, so the function must expect a
    // null pointer.
    if (openAdSuccessCallback) openAdSuccessCallback(adInfo);
}

void OpenAdCallbackDelegate::onShowFail(int errorCode, const std::string& errorMsg) {
    if (openAdFailCallback) openAdFailCallback(errorCode, errorMsg);
}

void OpenAdCallbackDelegate::onAdClosed(const AdInfoPtr& adInfo) {
    if (openAdOnClosedCallback) openAdOnClosedCallback(adInfo);
}

void OpenAdCallbackDelegate::onClicked(const AdInfoPtr& adInfo) {
    if (openAdOnClickedCallback) openAdOnClickedCallback(adInfo);
}

void OpenAdCallbackDelegate::onReward(const AdInfoPtr& adInfo) {
    if (openAdOnRewardCallback) openAdOnRewardCallback(adInfo);
}

}  // namespace proDrav::KivAds
