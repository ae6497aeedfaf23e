#pragma once

#include <string_view>

#include "framework/engine_names.h"
#include "online/account_records.h"

namespace proDrav {

class NetMono;

/// The client of the account and rank server, and the identity that it has given the player. One in a run, for the
/// main thread. A request is dropped, unanswered, before `NetMono` has started or when it needs a login first.
class UserInfoSingleton final : public engine::Tracked {
public:
    static constexpr const char* kSource = "android";
    static constexpr const char* kGame = "pwrkt";
    static constexpr std::string_view kLoginPath = "/users/login_by_source_id_0";
    static constexpr std::string_view kWordsCheckPath = "/common/words_check";

    static UserInfoSingleton& Instance();

    void SetMono(const Ref<NetMono>& mono);

    void SetSourceID(std::string uid) { source_id = std::move(uid); }
    void SetUserID(int id) { user_Id = id; }
    int GetUserID() const { return user_Id; }
    void SetUserName(std::string name) { user_name = std::move(name); }
    const std::string& GetUserName() const { return user_name; }

    /// Takes the stored pseudo id as source id, making one up on the first run, and returns it.
    const std::string& CreateUnreal();

    void BeginNetwordLogin();
    /// The first hundred rows. A failure shows a toast instead of calling back.
    void RankRequest(int type, Callback<const RankBackData&> callback);
    void SubmitScore(int score, int type);
    /// Uploads the head image `index`.
    void SubmitBase(int index);
    /// Calls back with null when the name was not taken.
    void SubmitName(std::string name, Callback<const SubmitBaseInfoResule*> callback);
    /// Calls back with true for a text that may be used.
    void SensitiveWordCheck(std::string text, Callback<bool> callback);

    /// The last lists received of rank type 1 and of rank type 0.
    std::optional<RankBackData> m_Data1;
    std::optional<RankBackData> m_Data2;

private:
    bool IsLoggedIn() const { return user_Id > 0; }
    void Post(std::string_view path, std::string json, Callback<const std::string&> onReply) const;

    Ref<NetMono> m_mono;
    std::string source_id;
    int user_Id = 0;
    std::string user_name;
    std::string user_image;
};

}  // namespace proDrav
