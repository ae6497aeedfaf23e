#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace proDrav {

/// Fixed texts that several parts of the game share, and the clock face of its count-downs.
class Const final : public Singleton<Const> {
public:
    static constexpr std::string_view modeId = "RMQH";

    /// Advert placements: banner, interstitial, rewarded video, native express.
    static constexpr std::array<std::string_view, 4> AdList{"banner", "game_chapin", "game_video", "express"};

    static constexpr std::array<std::string_view, 13> tipList{
        "次数不足！",          "暂无金币可领取", "回答错误",     "解锁新激光！",   "获得金币",   "获得十倍金币",
        "获得双倍奖励",        "正在进行中",     "请先选择数字", "未达到提现条件", "寻宝次数+1", "已达到满级",
        "爱心不足，请补充爱心"};

    /// Minutes and seconds: 75 gives "01:15".
    static std::string StringForTime(int seconds);
};

}  // namespace proDrav
