#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the account server is sent and answers. The names and their order are the protocol's.
namespace proDrav {

struct RankingsLoginStruct {
    std::string source;
    std::string source_id;
    std::string game;

    void Members(auto member) {
        member("source", source);
        member("source_id", source_id);
        member("game", game);
    }
};

struct UserInfo {
    struct Data {
        int user_id = 0;
        bool is_new = false;
        std::string user_name;
        int user_sex = 0;
        std::string user_phone;
        std::string user_image;
        int user_level = 0;
        int user_gate_all = 0;
        int user_upgrade_exp = 0;
        int user_now_exp = 0;
        int user_gold = 0;
        int user_diamonds = 0;
        std::string user_props;
        std::string user_skins;
        int max_score = 0;
        int week_max_score = 0;
        int daily_share_time = 0;
        int day_max_score = 0;

        void Members(auto member) {
            member("user_id", user_id);
            member("is_new", is_new);
            member("user_name", user_name);
            member("user_sex", user_sex);
            member("user_phone", user_phone);
            member("user_image", user_image);
            member("user_level", user_level);
            member("user_gate_all", user_gate_all);
            member("user_upgrade_exp", user_upgrade_exp);
            member("user_now_exp", user_now_exp);
            member("user_gold", user_gold);
            member("user_diamonds", user_diamonds);
            member("user_props", user_props);
            member("user_skins", user_skins);
            member("max_score", max_score);
            member("week_max_score", week_max_score);
            member("daily_share_time", daily_share_time);
            member("day_max_score", day_max_score);
        }
    };

    int code = 0;
    std::optional<Data> data;

    void Members(auto member) {
        member("code", code);
        member("data", data);
    }
};

struct RankRequestData {
    int user_id = 0;
    int start_num = 0;
    int end_num = 0;
    int rank_type = 0;

    void Members(auto member) {
        member("user_id", user_id);
        member("start_num", start_num);
        member("end_num", end_num);
        member("rank_type", rank_type);
    }
};

struct RankUserData {
    int rank = 0;
    int user_id = 0;
    std::string user_name;
    int user_sex = 0;
    std::string user_image;
    int rank_score = 0;

    void Members(auto member) {
        member("rank", rank);
        member("user_id", user_id);
        member("user_name", user_name);
        member("user_sex", user_sex);
        member("user_image", user_image);
        member("rank_score", rank_score);
    }
};

struct RankGroup {
    std::vector<RankUserData> all_rank;
    std::optional<RankUserData> my_rank;

    void Members(auto member) {
        member("all_rank", all_rank);
        member("my_rank", my_rank);
    }
};

struct RankBackData {
    int code = 0;
    std::string msg;
    std::optional<RankGroup> data;

    void Members(auto member) {
        member("code", code);
        member("msg", msg);
        member("data", data);
    }
};

struct SubmitRankScore {
    int user_id = 0;
    int rank_type = 0;
    int score = 0;

    void Members(auto member) {
        member("user_id", user_id);
        member("rank_type", rank_type);
        member("score", score);
    }
};

struct SubmitRankScoreResule {
    int code = 0;
    std::string msg;
    std::string data;

    void Members(auto member) {
        member("code", code);
        member("msg", msg);
        member("data", data);
    }
};

struct SubmitBaseInfo {
    int user_id = 0;
    std::string user_name;
    std::optional<std::string> user_phone;
    std::string user_image;
    int user_sex = 0;

    void Members(auto member) {
        member("user_id", user_id);
        member("user_name", user_name);
        member("user_phone", user_phone);
        member("user_image", user_image);
        member("user_sex", user_sex);
    }
};

using SubmitBaseInfoResule = SubmitRankScoreResule;

struct SensitiveWordCheckResule {
    int code = 0;
    std::string data;

    void Members(auto member) {
        member("code", code);
        member("data", data);
    }
};

}  // namespace proDrav
