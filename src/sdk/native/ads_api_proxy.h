#pragma once

#include "sdk/native/kiv_ads.h"

namespace proDrav {

/// Binds the advert API to the library and matches its reports to their requests. `SdkManager` owns it.
class AdsApiProxy final : public IAdsApiProxy {
public:
    ADS_DIRECT_OPERATIONS(DECLARE_PROXY_OPERATION)
    ADS_REQUEST_OPERATIONS(DECLARE_PROXY_OPERATION)
};

}  // namespace proDrav
