/*
 * Plays the part of the host platform's activity on a desktop: it defines, by name, the methods
 * the game calls on it. Some only show a part of the overlay, some return a fixed value, and those
 * that take a listener reply through Answer. Answer runs the replies in order on a thread of their
 * own. Without a window it also waits for them, so a reply has been given by the time the call
 * returns.
 */
#include "host/activity.h"

#include <array>

#include "engine/core/settings.h"
#include "engine/host/host_bridge.h"
#include "host/overlay.h"

namespace standins {
namespace {

using engine::HostHandle;
using Text = const std::string&;

// Serves two tables: the value is a part of the overlay in the first and a JSON reply in the
// second.
struct Pairing {
    const char* method;
    const char* value;
};

/// The methods that only bring up a part of the overlay.
constexpr std::array<Pairing, 8> kNotices = {{
    {"ShowBannerAd", "Banner"},
    {"ShowInterstitialAd", "Advert"},
    {"ShowNativeInterstitialAd", "Advert"},
    {"ShowSplashAd", "Advert"},
    {"jumpLeisureSubject", "Leisure"},
    {"showPrivacyPolicy", "PrivacyPolicy"},
    {"showUserAgreement", "UserAgreement"},
    {"showFeedback", "Feedback"},
}};

/// The user centre knows one guest, and grants every request.
constexpr std::array<Pairing, 4> kUserCenterAnswers = {{
    {"doLogin", R"({"data":"guest","code":0})"},
    {"doGetTokenAndSsoid",
     R"({"token":"guest-token","ssoid":"guest-ssoid","uid":"guest-uid","channel":1,"adId":"guest-ad"})"},
    {"doGetUserInfo", R"({"ssoid":"guest-ssoid","userName":"游客","email":"guest@example.invalid",)"
                      R"("mobile":"10000000000","channel":1,"adId":"guest-ad"})"},
    {"doExit", "{}"},
}};

}  // namespace

void Activity::Launch() {
    // The field shares ownership of the activity, and Current finds it again under the same key.
    engine::HostBridge::SetPlayerField(engine::HostBridge::kCurrentActivity, std::make_shared<Activity>());
}

std::shared_ptr<Activity> Activity::Current() {
    // Null if the field is empty or holds an object of another type.
    return std::dynamic_pointer_cast<Activity>(engine::HostBridge::PlayerField(engine::HostBridge::kCurrentActivity));
}

// With a window, a card on the overlay settles whether a video was watched. Without one there is
// nobody to press it, so videos succeed.
Activity::Activity()
    : HostObject("StandInActivity"),
      m_overlay(Overlay::Create()),
      m_videoAnswer(engine::Settings().hasWindow ? VideoAnswer::Card : VideoAnswer::Success) {
    for (const Pairing& notice : kNotices) Define(notice.method, [this, notice] { m_overlay->Show(notice.value); });
    DefineAdverts();
    DefineServices();
    DefineUserCenter();
}

void Activity::DefineAdverts() {
    // Both versions of the call share this function, which ignores the position and the size.
    const auto showNativeAd = [this](int /*top*/, int /*left*/, int /*width*/, int /*height*/) {
        m_overlay->Show("NativeAd");
    };
    // Only Fail reports that no video is ready. Silent says it is ready and then never replies.
    Define("isReady", [this] { return m_videoAnswer != VideoAnswer::Fail; });
    Define("ShowRewardVideoAd", [this](const HostHandle& listener) { ShowVideo(listener); });
    Define("ShowNativeBannerAd", [this](int /*height*/) { m_overlay->Show("Banner"); });
    Define("closeBannerAd", [this] { m_overlay->Hide("Banner"); });
    Define("ShowNativeAd", showNativeAd);
    Define("ShowNativeAdV2", showNativeAd);
    Define("closeNativeAd", [this] { m_overlay->Hide("NativeAd"); });
}

void Activity::DefineServices() {
    Define("showToast", [this](Text text) { m_overlay->ShowToast(text); });
    Define("queryPlatform", [] { return std::string("desktop"); });
    // A desktop has no notch, nothing to shake and nobody to tell of events.
    Define("obtainBangsHeight", [] { return 0; });
    Define("shock", [](int /*size*/, int /*time*/) {});
    Define("gameLevelEvent", [](Text /*key*/, int /*status*/, std::int64_t /*duration*/, Text /*userLevel*/) {});
    Define("ordinaryEvent", [](Text /*key*/) {});
}

void Activity::DefineUserCenter() {
    // The number passed to the listener is the row in the table: doLogin is 0, doGetTokenAndSsoid
    // 1, doGetUserInfo 2 and doExit 3. Reordering the rows would change what the listener is told.
    for (int action = 0; const Pairing& request : kUserCenterAnswers) {
        Define(request.method, [this, action, json = std::string(request.value)](const HostHandle& listener) {
            // The copies keep the listener and the text alive until the other thread has used
            // them.
            Answer([=] { listener->Call("onSuccess", action, json); });
        });
        ++action;
    }
}

void Activity::ShowVideo(const HostHandle& listener) {
    switch (m_videoAnswer) {
        case VideoAnswer::Card:
            // The scene, and so the overlay, goes before the host does.
            m_overlay->PlayVideo(
                m_overlay->Bind([this, listener](bool isWatched) { AnswerVideo(listener, isWatched); }));
            break;
        // Falls through on purpose, so that the listener hears of success two times for one video.
        case VideoAnswer::Twice: AnswerVideo(listener, true); [[fallthrough]];
        case VideoAnswer::Success: AnswerVideo(listener, true); break;
        case VideoAnswer::Fail: AnswerVideo(listener, false); break;
        case VideoAnswer::Silent: break;
    }
}

void Activity::AnswerVideo(const HostHandle& listener, bool isWatched) {
    // The result travels as a word, "success" or "fail", and not as a flag.
    Answer([=] { listener->Call("CallBack", std::string(isWatched ? "success" : "fail")); });
}

void Activity::Answer(std::function<void()> answer) {
    m_thread.Post([answer = std::move(answer)] { engine::Guard(answer); });
    // Settle also waits for replies that were queued earlier, not just for this one.
    if (!engine::Settings().hasWindow) m_thread.Settle();
}

}  // namespace standins
