#pragma once

#include <string_view>

#include "framework/engine_names.h"
#include "online/we_chat_records.h"

namespace proDrav {

class NetMono;

/// The client of the account server's WeChat bonus service. One in a run, for the main thread. A request is dropped,
/// unanswered, before `NetMono` has started. A reply that cannot be parsed calls back with null.
class WeChatSingleton final : public engine::Tracked {
public:
    using ReplyCallback = Callback<const WeChatStruct*>;

    static WeChatSingleton& Instance();

    void SetMono(const Ref<NetMono>& mono) { m_mono = mono; }

    void WeChatLogin(std::string_view userId, ReplyCallback callback);
    /// Calls back with null when the server declines. Dropped, with a log line, when no signing phrase is set.
    void WeChatTakeBonus(int userId, int amount, bool isOpen, ReplyCallback callback);
    void WeChatTakeBonusDelete(int userId, ReplyCallback callback);

    /// 32 upper-case hexadecimal digits.
    static std::string UserMd5(std::string_view text);

    /// The profile of the last successful login, and its user id as a number.
    const WeChatLoginData& Profile() const { return m_profile; }
    int GetUserID() const { return user_Id; }

private:
    Ref<NetMono> m_mono;
    WeChatLoginData m_profile;
    int user_Id = 0;
};

}  // namespace proDrav
