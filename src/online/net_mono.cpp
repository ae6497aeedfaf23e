#include "online/net_mono.h"

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/net/fetch.h"
#include "online/server_reply.h"
#include "online/user_info_singleton.h"
#include "online/we_chat_singleton.h"

namespace proDrav {
namespace {

using engine::Fetch;
using engine::WebReply;
using engine::WebRequest;

/// The login's three fields in the order in which the older request has them.
struct OlderLogin : RankingsLoginStruct {
    void Members(auto member) {
        member("source", source);
        member("game", game);
        member("source_id", source_id);
    }
};

}  // namespace

std::string AccountUrl(std::string_view path) { return engine::ServerUrl(engine::Settings().accountUrl, path); }

void NetMono::Start() {
    WeChatSingleton::Instance().SetMono(this);
    UserInfoSingleton::Instance().SetMono(this);
}

void NetMono::GetData(std::string url, TextCallback callback) {
    StartRoutine(IGetData(std::move(url), std::move(callback)));
}

void NetMono::PostData(std::string url, std::string json, TextCallback callback) {
    StartRoutine(IPostData(std::move(url), std::move(json), std::move(callback)));
}

void NetMono::PostUrl(std::string url, engine::WebForm form, TextCallback callback) {
    StartRoutine(IPostUrl(std::move(url), std::move(form), std::move(callback)));
}

void NetMono::CallPost() { StartRoutine(ICallPost()); }

std::string NetMono::LoginInfo() {
    return engine::ToJson(OlderLogin{{UserInfoSingleton::kSource, engine::DeviceId(), UserInfoSingleton::kGame}});
}

engine::Routine NetMono::IGetData(std::string url, TextCallback callback) {
    const WebReply reply = co_await Fetch(WebRequest::Get(url));
    if (reply.IsError()) {
        engine::Log("{}", reply.error);
    } else if (reply.status == WebReply::kStatusOk) {
        callback(reply.body);
    } else {
        engine::LogError("状态编号:{}返回内容:{}", reply.status, reply.body);
        callback("Nothing");
    }
}

engine::Routine NetMono::IPostData(std::string url, std::string json, TextCallback callback) {
    const WebReply reply = co_await Fetch(WebRequest::Post(url, json, "application/json;charset=utf-8"));
    if (reply.IsError()) {
        engine::LogError("{}", reply.error);
    } else {
        callback(reply.body);
    }
}

engine::Routine NetMono::IPostUrl(std::string url, engine::WebForm form, TextCallback callback) {
    const WebReply reply = co_await Fetch(WebRequest::PostForm(url, form));
    if (reply.IsError()) {
        engine::Log("{}", reply.error);
        co_return;
    }
    if (reply.status == WebReply::kStatusOk) engine::Log("{}", reply.body);
    callback(reply.body);
}

engine::Routine NetMono::ICallPost() {
    const std::string url = AccountUrl(UserInfoSingleton::kLoginPath);
    const WebReply reply = co_await Fetch(WebRequest::Post(url, LoginInfo(), "application/json"));
    if (!reply.IsError()) ParseReply<UserInfo>(reply.body);
}

}  // namespace proDrav
