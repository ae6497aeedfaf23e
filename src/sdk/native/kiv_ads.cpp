#include "sdk/native/kiv_ads.h"

namespace proDrav::KivAds {

OpenAdCallbackDelegate::OpenAdCallbackDelegate(Report success, Failure fail, Report closed, Report clicked,
                                               Report reward)
    : m_openAdSuccessCallback(std::move(success)),
      m_openAdFailCallback(std::move(fail)),
      m_openAdOnClosedCallback(std::move(closed)),
      m_openAdOnClickedCallback(std::move(clicked)),
      m_openAdOnRewardCallback(std::move(reward)) {}

void OpenAdCallbackDelegate::onShowSuccess(const AdInfoPtr& adInfo) {
    if (m_openAdSuccessCallback) m_openAdSuccessCallback(adInfo);
}

void OpenAdCallbackDelegate::onShowFail(int errorCode, const std::string& errorMsg) {
    if (m_openAdFailCallback) m_openAdFailCallback(errorCode, errorMsg);
}

void OpenAdCallbackDelegate::onAdClosed(const AdInfoPtr& adInfo) {
    if (m_openAdOnClosedCallback) m_openAdOnClosedCallback(adInfo);
}

void OpenAdCallbackDelegate::onClicked(const AdInfoPtr& adInfo) {
    if (m_openAdOnClickedCallback) m_openAdOnClickedCallback(adInfo);
}

void OpenAdCallbackDelegate::onReward(const AdInfoPtr& adInfo) {
    if (m_openAdOnRewardCallback) m_openAdOnRewardCallback(adInfo);
}

}  // namespace proDrav::KivAds
