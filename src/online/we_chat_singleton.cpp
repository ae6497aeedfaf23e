#include "online/we_chat_singleton.h"

#include <fmt/format.h>

#include "engine/core/md5.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "online/net_mono.h"
#include "online/packing/md5_manager.h"
#include "online/server_reply.h"

namespace proDrav {
namespace {

std::string Sign(int userId, int amount) {
    return MD5Manager::FormatMD5(engine::Md5(fmt::format("{}{}{}", amount, userId, engine::Settings().bonusKey)));
}

/// Logs why a reply that could be parsed is no success.
bool CheckSuccess(const std::optional<WeChatStruct>& reply) {
    if (reply && reply->code != kSuccessCode) engine::LogError("Code:{}Msg:{}", reply->code, reply->msg);
    return reply && reply->code == kSuccessCode;
}

}  // namespace

WeChatSingleton& WeChatSingleton::Instance() { return engine::RunLocal<WeChatSingleton>(); }

void WeChatSingleton::WeChatLogin(std::string_view userId, ReplyCallback callback) {
    if (!m_mono) return;
    const auto onReply = [this, callback = std::move(callback)](const std::string& text) {
        const auto reply = ReadReply<WeChatStruct, ReplyData::Needed>(text);
        if (CheckSuccess(reply)) {
            m_profile = *reply->data;
            user_Id = engine::ParseInt(m_profile.user_id).value_or(0);
        }
        callback(reply ? &*reply : nullptr);
    };
    m_mono->GetData(AccountUrl("/login/get_wx_login_user_msg?user_id=" + engine::EscapeUrl(userId)), Bind(onReply));
}

void WeChatSingleton::WeChatTakeBonus(int userId, int amount, bool isOpen, ReplyCallback callback) {
    if (!m_mono) return;
    if (engine::Settings().bonusKey.empty()) {
        engine::LogError("The bonus request was not sent: MORVAT_BONUS_KEY is not set");
        return;
    }
    TakeBonusStruct body;
    body.user_id = userId;
    body.amount = amount;
    body.sign = Sign(userId, amount);
    body.is_open = isOpen;

    const auto onReply = [callback = std::move(callback)](const std::string& text) {
        const auto reply = ReadReply<WeChatStruct>(text);
        callback(CheckSuccess(reply) ? &*reply : nullptr);
    };
    m_mono->PostData(AccountUrl("/api/wechat/take_bonus"), engine::ToJson(body), Bind(onReply));
}

void WeChatSingleton::WeChatTakeBonusDelete(int userId, ReplyCallback callback) {
    if (!m_mono) return;
    const auto onReply = [callback = std::move(callback)](const std::string& text) {
        const auto reply = ParseReply<WeChatStruct>(text);
        callback(reply ? &*reply : nullptr);
    };
    m_mono->GetData(AccountUrl(fmt::format("/api/wechat/take_bonus/delete?userId={}", userId)), Bind(onReply));
}

std::string WeChatSingleton::UserMd5(std::string_view text) {
    return fmt::format("{:02X}", fmt::join(engine::Md5(text), ""));
}

}  // namespace proDrav
