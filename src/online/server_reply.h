#pragma once

#include "engine/core/log.h"
#include "engine/storage/json_record.h"

/// The rules that every reply of the account server follows.
namespace proDrav {

inline constexpr int kSuccessCode = 0;

/// Whether a successful reply is of no use without its `data`.
enum class ReplyData { Optional, Needed };

namespace detail {

struct ReplyCode {
    std::optional<int> code;

    void Members(auto member) { member("code", code); }
};

}  // namespace detail

/// Nothing when the text cannot be parsed. A reply without a code is among those: it must not pass for a success.
template <class Reply, ReplyData Need = ReplyData::Optional>
std::optional<Reply> ParseReply(std::string_view text) {
    if (!engine::FromJson<detail::ReplyCode>(text).value_or(detail::ReplyCode()).code) return std::nullopt;
    std::optional<Reply> reply = engine::FromJson<Reply>(text);
    if constexpr (Need == ReplyData::Needed) {
        if (reply && reply->code == kSuccessCode && !reply->data) return std::nullopt;
    }
    return reply;
}

/// The same, with a log line for a text that cannot be parsed.
template <class Reply, ReplyData Need = ReplyData::Optional>
std::optional<Reply> ReadReply(std::string_view text) {
    std::optional<Reply> reply = ParseReply<Reply, Need>(text);
    if (!reply) engine::LogError("数据无法解析");
    return reply;
}

}  // namespace proDrav
