/*
 * Runs the account and WeChat calls against a loopback server and checks both sides: the exact
 * requests sent, and what the singletons keep, log, toast or hand to callbacks. A test sets the
 * server's answer for a path, makes a call and then runs Exchange, which steps the game until it
 * is answered and takes the requests. Answers have to be set before that step. Taking the requests
 * empties the list, so a comparison covers the calls since the last Exchange.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "framework/main_mono.h"
#include "online/net_mono.h"
#include "online/user_info_singleton.h"
#include "online/we_chat_singleton.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using namespace proDrav;
using engine::LogLevel;
using engine::Unowned;
using testing::ElementsAre;
using testing::IsEmpty;
using Request = support::LoopbackServer::Request;

constexpr const char* kLogin = "/users/login_by_source_id_0";
constexpr const char* kProfile = "/users/improve_user_baseI_info_0";
constexpr const char* kWords = "/common/words_check";
constexpr const char* kWeChatLogin = "/login/get_wx_login_user_msg";
constexpr const char* kBonus = "/api/wechat/take_bonus";
constexpr const char* kPhrase = "0123456789abcdefghijklmnopqr";

Request Json(std::string path, std::string body) {
    return {"POST", std::move(path), "application/json;charset=utf-8", std::move(body)};
}

Request WordCheck(std::string body) { return {"POST", kWords, "application/x-www-form-urlencoded", std::move(body)}; }

UserInfoSingleton& User() { return UserInfoSingleton::Instance(); }
WeChatSingleton& WeChat() { return WeChatSingleton::Instance(); }

class AccountServerTest : public support::GameTest {
protected:
    // gtest builds the fixture before it calls SetUp, so the address and the key are in place when
    // GameTest::SetUp runs.
    AccountServerTest() {
        m_settings.accountUrl = m_server.Url();
        m_settings.bonusKey = kPhrase;
    }

    void SetUp() override {
        GameTest::SetUp();
        // Drops what the start itself has sent, so that a test sees its own requests alone.
        Exchange();
    }

    /// Waits for the replies and returns what the server was sent.
    std::vector<Request> Exchange() {
        support::StepUntilAnswered([&] { Step(); });
        return m_server.TakeRequests();
    }

    /// The toast that the last exchange has raised, if any. It is gone afterwards.
    std::string TakeToast() {
        Step(2);
        const std::string text = IsShown("TxtToast") ? TextOf("TxtToast") : "";
        Wait(3);
        return text;
    }

    /// Notes the reply's code, or "null".
    template <class Reply>
    Callback<const Reply*> Note() {
        return Unowned([this](const Reply* reply) { m_heard.push_back(reply ? std::to_string(reply->code) : "null"); });
    }

    support::LoopbackServer m_server;
    std::vector<std::string> m_heard;
};

TEST_F(AccountServerTest, LogsInWithAPseudoIdThatLasts) {
    const std::string id = engine::Prefs::GetString("UnrealUid");
    EXPECT_THAT(id, testing::MatchesRegex("Kivz[0-9]{2}kk[0-9]{2}bd[0-9]{2}alki[0-9]{2}soie[0-9]{2}las[0-9]{2}sf"));
    // With another seed, an id drawn afresh would be expected to differ, so the same id after the
    // restart shows that it was kept.
    m_settings.seed = 2;
    Restart();
    Exchange();
    EXPECT_EQ(User().CreateUnreal(), id);
    EXPECT_EQ(User().GetUserName(), "Gorvish");

    // The null phone and the unknown "extra" member must not spoil the login; the name and the id
    // turn up in the requests below.
    m_server.Set(kLogin, {{R"({"code":0,"data":{"user_id":77,"user_name":"小熊","user_phone":null,"extra":[1]}})"}});
    engine::Prefs::SetInt("PlayerAvatar", 4);
    User().BeginNetwordLogin();
    EXPECT_THAT(Exchange(),
                ElementsAre(Json(kLogin, R"({"source":"android","source_id":")" + id + R"(","game":"pwrkt"})")));

    // SubmitBase sends its argument as the image, "2", while SubmitName below sends the stored
    // PlayerAvatar, "4": the base submission does not overwrite the preference.
    User().SubmitBase(2);
    EXPECT_THAT(Exchange(), ElementsAre(Json(kProfile, R"({"user_id":77,"user_name":"小熊","user_phone":null,)"
                                                       R"("user_image":"2","user_sex":0})")));
    User().SubmitName("a\"b", nullptr);
    EXPECT_THAT(Exchange(), ElementsAre(Json(kProfile, R"({"user_id":77,"user_name":"a\"b","user_phone":null,)"
                                                       R"("user_image":"4","user_sex":0})")));
    User().SubmitScore(1200, 1);
    EXPECT_THAT(Exchange(),
                ElementsAre(Json("/upload_game_score/pwrkt", R"({"user_id":77,"rank_type":1,"score":1200})")));
}

TEST_F(AccountServerTest, AFailedLoginLeavesThePlayerOut) {
    // Valid JSON once the last brace is added, yet its thousand unknown members get it refused as
    // unreadable.
    std::string endless = R"({"code":0,"data":{"user_id":5})";
    for (int i = 0; i < 1000; ++i) endless += ",\"" + std::to_string(i) + "\":0";
    // An error code, broken text, a missing data or code member, a mistyped name and a failed
    // status all end alike: one error and a user id of 0. The status outranks the body, as the
    // last case's body reports success.
    const std::pair<support::LoopbackServer::Answer, const char*> cases[] = {
        {{R"({"code":3,"data":{"user_id":5}})"}, "Code:3"},
        {{"<html>"}, "数据无法解析"},
        {{endless + "}"}, "数据无法解析"},
        {{R"({"code":0})"}, "数据无法解析"},
        {{R"({"data":{"user_id":5}})"}, "数据无法解析"},
        {{R"({"code":0,"data":{"user_id":5,"user_name":9}})"}, "数据无法解析"},
        {{R"({"code":0,"data":{"user_id":5}})", 500}, "HTTP error 500"},
    };
    TakeLog(LogLevel::Error);
    for (const auto& [answer, complaint] : cases) {
        m_server.Set(kLogin, answer);
        User().BeginNetwordLogin();
        Exchange();
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(complaint)) << answer.body;
        EXPECT_EQ(User().GetUserID(), 0) << answer.body;
    }

    // With a user id of 0, none of these four calls may reach the server.
    User().RankRequest(0, nullptr);
    User().SubmitScore(1, 0);
    User().SubmitBase(1);
    User().SubmitName("name", nullptr);
    EXPECT_THAT(Exchange(), IsEmpty());
}

TEST_F(AccountServerTest, KeepsRankListsByTypeAndToastsAFailure) {
    User().SetUserID(7);
    // Dereferences data and needs a second row, so it relies on being called for a complete reply
    // alone; the failures below must not reach it.
    const auto note =
        Unowned([&](const RankBackData& reply) { m_heard.push_back(reply.data->all_rank.at(1).user_name); });
    m_server.Set("/rank/pwrkt", {{R"({"code":0,"data":{"all_rank":[{"rank":1},{"user_name":"B"}],"my_rank":null}})"}});
    User().RankRequest(0, note);
    EXPECT_THAT(Exchange(),
                ElementsAre(Json("/rank/pwrkt", R"({"user_id":7,"start_num":0,"end_num":99,"rank_type":0})")));
    // Type 0 fills m_Data2 and leaves m_Data1 alone; the failed requests of type 1 below must
    // leave m_Data1 empty too.
    EXPECT_TRUE(User().m_Data2 && !User().m_Data1);

    for (const char* reply : {R"({"code":2})", R"({"code":0,"data":null})"}) {
        m_server.Set("/rank/pwrkt", {{reply}});
        User().RankRequest(1, note);
        Exchange();
        EXPECT_EQ(TakeToast(), "数据获取异常") << reply;
    }
    EXPECT_THAT(m_heard, ElementsAre("B"));
    EXPECT_FALSE(User().m_Data1);
}

TEST_F(AccountServerTest, ANameIsOnlyConfirmedByCodeZero) {
    User().SetUserID(7);
    // An empty name sends nothing and calls nobody back: the three notes at the end belong to the
    // three replies below.
    User().SubmitName("", Note<SubmitBaseInfoResule>());
    EXPECT_THAT(Exchange(), IsEmpty());

    for (const char* reply : {R"({"code":0,"msg":"ok"})", R"({"code":1})", "?"}) {
        m_server.Set(kProfile, {{reply}});
        User().SubmitName("name", Note<SubmitBaseInfoResule>());
        Exchange();
    }
    EXPECT_THAT(m_heard, ElementsAre("0", "null", "null"));
}

TEST_F(AccountServerTest, ChecksWordsAsAForm) {
    const support::LoopbackServer::Answer answers[] = {
        {R"({"code":0})"}, {R"({"code":1})"}, {"no JSON"}, {R"({"code":0})", 500}};
    for (const auto& answer : answers) {
        m_server.Set(kWords, answer);
        User().SensitiveWordCheck("a b&c=好",
                                  Unowned([&](bool isFine) { m_heard.emplace_back(isFine ? "yes" : "no"); }));
        // The form escapes byte by byte: the space becomes %20, & %26, = %3D, and the one Chinese
        // character its three UTF-8 bytes. Unescaped, the & would end the field early.
        EXPECT_THAT(Exchange(), ElementsAre(WordCheck("text=a%20b%26c%3D%E5%A5%BD")));
        if (const std::string toast = TakeToast(); !toast.empty()) m_heard.push_back(toast);
    }
    EXPECT_THAT(m_heard, ElementsAre("yes", "no", "数据获取异常"));
}

TEST_F(AccountServerTest, TheDevelopersProbesReachTheServer) {
    m_server.Set(kWords, {{R"({"code":0,"data":"fine"})"}});
    PressKey("J");
    EXPECT_THAT(Exchange(), ElementsAre(WordCheck("text=%E4%BD%A0%E5%A5%BD")));
    EXPECT_EQ(Logged("行不行:True"), 1);

    const Ref<NetMono> net = Find("Net")->Get<NetMono>();
    net->StartRoutine(MainMono::Post());
    EXPECT_THAT(Exchange(), ElementsAre(WordCheck("text=%E4%BD%A0%E5%A5%BD")));
    EXPECT_EQ(Logged("fine"), 2);

    net->CallPost();
    const std::string body = R"({"source":"android","game":"pwrkt","source_id":")" + engine::DeviceId() + "\"}";
    // Spelled out because this probe sends its type without the charset that Json() puts in.
    EXPECT_THAT(Exchange(), ElementsAre(Request{"POST", kLogin, "application/json", body}));
}

TEST_F(AccountServerTest, ReadsTheWeChatProfileAndNeverRepeatsAnEarlierReply) {
    m_server.Set(kWeChatLogin, {{R"({"code":0,"data":{"user_id":"2001","nick_name":"熊","max_amount":30}})"}});
    WeChat().WeChatLogin("a&b c", Note<WeChatStruct>());
    EXPECT_THAT(Exchange(), ElementsAre(Request{"GET", kWeChatLogin + std::string("?user_id=a%26b%20c")}));
    EXPECT_EQ(WeChat().GetUserID(), 2001);
    EXPECT_EQ(WeChat().Profile().max_amount, 30);

    const support::LoopbackServer::Answer answers[] = {{"", 204},
                                                       {"", 404},
                                                       {R"({"code":0})"},
                                                       {R"({"code":4,"msg":"no"})"},
                                                       {R"({"code":0,"data":{"user_id":"x1","nick_name":"兔"}})"}};
    for (const auto& answer : answers) {
        m_server.Set(kWeChatLogin, answer);
        WeChat().WeChatLogin("1", Note<WeChatStruct>());
        Exchange();
    }
    // Six replies, the first login included, leave five notes, so at least one answer calls nobody
    // back.
    EXPECT_THAT(m_heard, ElementsAre("0", "null", "null", "4", "0"));
    EXPECT_EQ(Logged("状态编号:204返回内容:"), 1);
    // "x1" is no number, so the id falls to 0 and does not stay at the 2001 of the first login.
    EXPECT_EQ(WeChat().GetUserID(), 0);
    EXPECT_EQ(WeChat().Profile().nick_name, "兔");
}

TEST_F(AccountServerTest, SignsABonusRequestAndKeepsThePhraseToItself) {
    for (const char* reply : {R"({"code":0})", R"({"code":3,"msg":"spent"})"}) {
        m_server.Set(kBonus, {{reply}});
        WeChat().WeChatTakeBonus(2001, 100, true, Note<WeChatStruct>());
        EXPECT_THAT(Exchange(),
                    ElementsAre(Json(kBonus, R"({"user_id":2001,"amount":100,)"
                                             R"("sign":"eaee2de07fdd26d3dc0769c86c6e9a0d","is_open":true})")));
    }
    m_server.Set("/api/wechat/take_bonus/delete", {{R"({"code":5})"}});
    WeChat().WeChatTakeBonusDelete(2001, Note<WeChatStruct>());
    EXPECT_THAT(Exchange(), ElementsAre(Request{"GET", "/api/wechat/take_bonus/delete?userId=2001"}));

    // A refused bonus comes back as null and is logged with its code, while a refused delete
    // passes its code 5 on and logs none.
    EXPECT_THAT(m_heard, ElementsAre("0", "null", "5"));
    EXPECT_EQ(Logged("Code:3Msg:spent"), 1);
    EXPECT_EQ(Logged("Code:5"), 0);
    EXPECT_EQ(Logged(kPhrase), 0);
    // The well-known MD5 test value for "abc", here in capitals, while the sign above is in small
    // letters.
    EXPECT_EQ(WeChatSingleton::UserMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");

    // Without a key nothing can be signed, so the request is not sent and the log says why.
    m_settings.bonusKey.clear();
    Restart();
    Exchange();
    WeChat().WeChatTakeBonus(2001, 100, true, nullptr);
    EXPECT_THAT(Exchange(), IsEmpty());
    EXPECT_EQ(Logged("MORVAT_BONUS_KEY is not set"), 1);
}

}  // namespace
