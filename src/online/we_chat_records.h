#pragma once

#include <optional>
#include <string>

#include "framework/singleton.h"

/// What the bonus service is sent and answers. The names and their order are the protocol's.
namespace proDrav {

struct WeChatLoginData {
    std::string user_id;
    std::string nick_name;
    std::string head_image;
    std::string share_code;
    std::string download_url;
    int max_amount = 0;
    int total_amount = 0;

    void Members(auto member) {
        member("user_id", user_id);
        member("nick_name", nick_name);
        member("head_image", head_image);
        member("share_code", share_code);
        member("download_url", download_url);
        member("max_amount", max_amount);
        member("total_amount", total_amount);
    }
};

struct WeChatStruct {
    int code = 0;
    std::string msg;
    std::optional<WeChatLoginData> data;

    void Members(auto member) {
        member("code", code);
        member("msg", msg);
        member("data", data);
    }
};

struct TakeBonusStruct final : Singleton<TakeBonusStruct> {
    int user_id = 0;
    int amount = 0;
    std::string sign;
    bool is_open = false;

    void Members(auto member) {
        member("user_id", user_id);
        member("amount", amount);
        member("sign", sign);
        member("is_open", is_open);
    }
};

}  // namespace proDrav
