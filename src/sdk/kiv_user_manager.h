#pragma once

#include <string>

#include "engine/core/tracked.h"

namespace proDrav {

/// Runs the platform login: the host's login, then the user id and the user information, and with the id the login
/// to the account server. `KivGame` owns it. Each answer overwrites its fields.
class KivUserManager final : public engine::Tracked {
public:
    /// The token, the e-mail address and the mobile number must never reach a log.
    std::string token, ssoid, Uid, adId, userName, email, mobile;
    int channel = 0;

    void BeginLogin();
    void GetTokenAndSsoid();
    bool GetUserIDIsSuccess() const { return isGetUserIDSuccess; }

private:
    void OnLogin(int action, const std::string& json);
    void OnUserId(int action, const std::string& json);
    void OnUserInfo(int action, const std::string& json);
    void OnToken(int action, const std::string& json);

    bool isGetUserIDSuccess = false;
};

}  // namespace proDrav
