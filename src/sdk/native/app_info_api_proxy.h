#pragma once

#include "sdk/native/kiv_app_info.h"

namespace proDrav {

/// Reads the library's properties through the general API. `SdkManager` owns it.
class AppInfoApiProxy final : public IAppInfoApiProxy {
public:
    APP_INFO_OPERATIONS(DECLARE_PROXY_OPERATION)
};

}  // namespace proDrav
