/*
 * Holds plain records for the host's JSON answers, each of which lists its keys and fields through
 * `Members`. `engine::FromJson` turns a text into such a record, and `KivUserManager` copies what
 * it needs into its own fields.
 */
#pragma once

#include <string>

/// The JSON answers of the host's user centre. Tokens, e-mail addresses and mobile numbers must never reach a log.
namespace proDrav {

struct GetTokenSsoid {
    std::string token;
    std::string ssoid;
    int channel = 0;
    std::string adId;

    // Hands `member` a reference to each field, so that a visitor can fill it. The quoted key, not
    // the field's name, is what has to match the JSON.
    void Members(auto member) {
        member("token", token);
        member("ssoid", ssoid);
        member("channel", channel);
        member("adId", adId);
    }
};

struct GetSsoidUid {
    std::string ssoid;
    std::string uid;

    void Members(auto member) {
        member("ssoid", ssoid);
        member("uid", uid);
    }
};

struct GetUserInfo {
    std::string ssoid;
    std::string userName;
    std::string email;
    std::string mobile;
    int channel = 0;
    std::string adId;

    void Members(auto member) {
        member("ssoid", ssoid);
        member("userName", userName);
        member("email", email);
        member("mobile", mobile);
        member("channel", channel);
        member("adId", adId);
    }
};

struct LoginJson {
    std::string data;
    int code = 0;

    void Members(auto member) {
        member("data", data);
        member("code", code);
    }
};

}  // namespace proDrav
