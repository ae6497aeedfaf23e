#include "online/user_info_singleton.h"

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs.h"
#include "online/net_mono.h"
#include "online/server_reply.h"
#include "sdk/native/kiv_sdk.h"

namespace proDrav {
namespace {

using engine::ToJson;

constexpr std::string_view kProfilePath = "/users/improve_user_baseI_info_0";
constexpr std::string_view kPseudoIdKey = "UnrealUid";
constexpr int kLastRankRow = 99;

std::string MakePseudoId() {
    std::string id = "Kivz";
    for (const char* word : {"kk", "bd", "alki", "soie", "las", "sf"}) {
        id.append(std::to_string(engine::Random::Range(10, 99))).append(word);
    }
    return id;
}

/// Nothing, and a log line, for any reply but a successful one.
template <class Reply, ReplyData Need = ReplyData::Optional>
std::optional<Reply> ReadSuccess(std::string_view text) {
    std::optional<Reply> reply = ReadReply<Reply, Need>(text);
    if (!reply || reply->code == kSuccessCode) return reply;
    engine::LogError("Code:{}", reply->code);
    return std::nullopt;
}

void ShowFailure() { KivSdk::showToast("数据获取异常"); }

}  // namespace

UserInfoSingleton& UserInfoSingleton::Instance() { return engine::RunLocal<UserInfoSingleton>(); }

void UserInfoSingleton::SetMono(const Ref<NetMono>& mono) {
    m_mono = mono;
    user_name = "Gorvish";
    CreateUnreal();
}

const std::string& UserInfoSingleton::CreateUnreal() {
    source_id = engine::Prefs::GetString(kPseudoIdKey);
    if (source_id.empty()) {
        source_id = MakePseudoId();
        engine::Prefs::SetString(kPseudoIdKey, source_id);
    }
    return source_id;
}

void UserInfoSingleton::BeginNetwordLogin() {
    Post(kLoginPath, ToJson(RankingsLoginStruct{kSource, source_id, kGame}), Bind([this](const std::string& text) {
             const auto reply = ReadSuccess<UserInfo, ReplyData::Needed>(text);
             if (!reply) return;
             user_Id = reply->data->user_id;
             user_name = reply->data->user_name;
             user_image = std::to_string(engine::Prefs::GetInt("PlayerAvatar"));
         }));
}

void UserInfoSingleton::RankRequest(int type, Callback<const RankBackData&> callback) {
    if (!IsLoggedIn()) return;
    const auto onReply = [this, type, callback = std::move(callback)](const std::string& text) {
        const auto reply = ReadSuccess<RankBackData, ReplyData::Needed>(text);
        if (!reply) return ShowFailure();
        if (type == 0) m_Data2 = reply;
        if (type == 1) m_Data1 = reply;
        callback(*reply);
    };
    Post("/rank/pwrkt", ToJson(RankRequestData{user_Id, 0, kLastRankRow, type}), Bind(onReply));
}

void UserInfoSingleton::SubmitScore(int score, int type) {
    if (!IsLoggedIn()) return;
    Post("/upload_game_score/pwrkt", ToJson(SubmitRankScore{user_Id, type, score}),
         [](const std::string& text) { ReadSuccess<SubmitRankScoreResule>(text); });
}

void UserInfoSingleton::SubmitBase(int index) {
    if (!IsLoggedIn() || user_name.empty()) return;
    Post(kProfilePath, ToJson(SubmitBaseInfo{user_Id, user_name, std::nullopt, std::to_string(index)}),
         [](const std::string& text) { ReadSuccess<SubmitBaseInfoResule>(text); });
}

void UserInfoSingleton::SubmitName(std::string name, Callback<const SubmitBaseInfoResule*> callback) {
    if (!IsLoggedIn() || name.empty()) return;
    const auto onReply = [callback = std::move(callback)](const std::string& text) {
        const auto reply = ReadSuccess<SubmitBaseInfoResule>(text);
        callback(reply ? &*reply : nullptr);
    };
    Post(kProfilePath, ToJson(SubmitBaseInfo{user_Id, std::move(name), std::nullopt, user_image}), Bind(onReply));
}

void UserInfoSingleton::SensitiveWordCheck(std::string text, Callback<bool> callback) {
    if (!m_mono) return;
    const auto onReply = [callback = std::move(callback)](const std::string& answer) {
        const auto reply = ReadReply<SensitiveWordCheckResule>(answer);
        if (!reply) return ShowFailure();
        callback(reply->code == kSuccessCode);
    };
    m_mono->PostUrl(AccountUrl(kWordsCheckPath), {{"text", std::move(text)}}, Bind(onReply));
}

void UserInfoSingleton::Post(std::string_view path, std::string json, Callback<const std::string&> onReply) const {
    if (m_mono) m_mono->PostData(AccountUrl(path), std::move(json), std::move(onReply));
}

}  // namespace proDrav
