#pragma once

#include "sdk/native/kiv_account.h"

namespace proDrav {

/// Binds the account API to the library. `SdkManager` owns it.
class AccountApiProxy final : public IAccountApiProxy {
public:
    ACCOUNT_OPERATIONS(DECLARE_PROXY_OPERATION)
};

}  // namespace proDrav
