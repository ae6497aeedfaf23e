#pragma once

#include "sdk/native/kiv_analytics.h"

namespace proDrav {

/// Binds the analytics API to the library. `SdkManager` owns it.
class AnalyticsApiProxy final : public IAnalyticsApiProxy {
public:
    ANALYTICS_DIRECT_OPERATIONS(DECLARE_PROXY_OPERATION)
    ANALYTICS_ADAPTED_OPERATIONS(DECLARE_PROXY_OPERATION)
};

}  // namespace proDrav
