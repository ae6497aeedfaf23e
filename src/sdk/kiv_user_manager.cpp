/*
 * Runs the login as a chain of host requests whose answers arrive on the main thread. `BeginLogin`
 * asks only for the login; its success starts the id and user-information requests together, and
 * the id's answer leads on to the account login. A failed request ends in a toast and leaves the
 * fields as they were.
 */
#include "sdk/kiv_user_manager.h"

#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "online/user_info_singleton.h"
#include "sdk/host/login_records.h"
#include "sdk/kiv_game.h"

namespace proDrav {
namespace {

void OnLoginFailure(int /*action*/, const std::string& /*json*/, int /*code*/) { KivGame::ShowToast("LoginFailed"); }

void OnTokenFailure(int /*action*/, const std::string& /*json*/, int code) {
    KivGame::ShowToast(fmt::format("Get Token Failure:{}", code));
}

void OnUserInfoFailure(int /*action*/, const std::string& /*json*/, int /*code*/) {
    KivGame::ShowToast("Get UserInfo Failure");
}

}  // namespace

void KivUserManager::BeginLogin() { KivGame::DoLogin(Bind(&KivUserManager::OnLogin), &OnLoginFailure); }

void KivUserManager::GetTokenAndSsoid() {
    KivGame::DoGetTokenAndSsoid(Bind(&KivUserManager::OnToken), &OnTokenFailure);
}

void KivUserManager::OnLogin(int /*action*/, const std::string& /*json*/) {
    // The same host request as in `GetTokenAndSsoid`, but `OnUserId` reads the user id from the
    // answer where `OnToken` reads the token.
    KivGame::DoGetTokenAndSsoid(Bind(&KivUserManager::OnUserId), &OnTokenFailure);
    KivGame::DoGetUserInfo(Bind(&KivUserManager::OnUserInfo), &OnUserInfoFailure);
    engine::Log("登录成功:");
}

void KivUserManager::OnUserId(int /*action*/, const std::string& json) {
    UserInfoSingleton& account = UserInfoSingleton::Instance();
    if (const auto record = engine::FromJson<GetSsoidUid>(json)) {
        ssoid = record->ssoid;
        Uid = record->uid;
        // Once true, the flag stays true: after uid "17" and then an empty one, `Uid` is empty and
        // the flag is still set.
        isGetUserIDSuccess = isGetUserIDSuccess || !Uid.empty();
        account.SetSourceID(Uid);
    }
    account.BeginNetwordLogin();
    userName = account.GetUserName();
}

void KivUserManager::OnUserInfo(int /*action*/, const std::string& json) {
    if (const auto record = engine::FromJson<GetUserInfo>(json)) {
        // `OnUserId` writes `userName` too, so whichever answer comes last decides it.
        userName = record->userName;
        email = record->email;
        mobile = record->mobile;
    }
    engine::Log("GetUserInfoSuccess,userName:{}", userName);
}

void KivUserManager::OnToken(int /*action*/, const std::string& json) {
    if (const auto record = engine::FromJson<GetTokenSsoid>(json)) {
        token = record->token;
        ssoid = record->ssoid;
        channel = record->channel;
        adId = record->adId;
    }
}

}  // namespace proDrav
