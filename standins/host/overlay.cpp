/*
 * Puts a canvas of notices, toasts and a rewarded-video card above the game and times them by
 * counting frames. Parts are looked up by path, and the first lookup builds the canvas from its
 * template. ShowToast and PlayVideo set a countdown and resume Update, which runs both countdowns
 * and suspends itself when both are at zero. A video ends either there or at its skip button, and
 * both ways go through EndVideo.
 */
#include "host/overlay.h"

#include "engine/core/frame_time.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toast_address.h"

namespace standins {
namespace {

using engine::Time::kFramesPerSecond;

constexpr int kToastFrames = 2 * kFramesPerSecond;
constexpr int kVideoFrames = 3 * kFramesPerSecond;

}  // namespace

// The object's name is the address to which toast messages are sent, so it must stay
// kOverlayObject.
engine::Ref<Overlay> Overlay::Create() {
    const engine::ObjectRef object = engine::SceneObject::Create(kOverlayObject);
    object->KeepAcrossScenes();
    return object->Add<Overlay>();
}

void Overlay::Show(std::string_view part) { Part(part)->SetActive(true); }
void Overlay::Hide(std::string_view part) { Part(part)->SetActive(false); }

void Overlay::ShowToast(std::string_view text) {
    Hide("Toast");  // Its animation starts again.
    Part("Toast/TxtToast")->Get<engine::Text>()->SetText(text);
    Show("Toast");
    m_toastFramesLeft = kToastFrames;
    Resume(engine::Phase::Update);
}

void Overlay::PlayVideo(engine::Callback<bool> onEnd) {
    // A refused caller hears false at once, and the callback of the card that is playing stays in
    // place.
    if (m_videoFramesLeft > 0) {
        onEnd(false);
        return;
    }
    Show("Video");
    m_onVideoEnd = std::move(onEnd);
    m_videoFramesLeft = kVideoFrames;
    // Reads m_videoFramesLeft, so the count must be set first.
    ShowVideoProgress();
    Resume(engine::Phase::Update);
}

bool Overlay::OnHostMessage(std::string_view message, const std::string& text) {
    if (message != kToastMessage) return false;
    ShowToast(text);
    return true;
}

void Overlay::Update() {
    if (m_toastFramesLeft > 0 && --m_toastFramesLeft == 0) Hide("Toast");
    if (m_videoFramesLeft > 0 && --m_videoFramesLeft == 0) EndVideo(true);
    // Tested again because EndVideo has just zeroed the count, or its callback has started another
    // card.
    if (m_videoFramesLeft > 0) ShowVideoProgress();
    if (m_toastFramesLeft == 0 && m_videoFramesLeft == 0) Suspend(engine::Phase::Update);
}

engine::ObjectRef Overlay::Part(std::string_view path) {
    if (!m_canvas) BuildCanvas();
    return m_canvas->Find(path);
}

void Overlay::BuildCanvas() {
    const auto source = engine::Resources().Load<engine::Template>("Host/Overlay");
    if (!source) throw std::runtime_error("The stand-in host's template is missing");
    m_canvas = source->Instantiate(Object());

    m_canvas->Find<engine::Button>("Video/BtnSkip")->onClick.Add(Bind([this] { EndVideo(false); }));
    for (const engine::ObjectRef& notice : m_canvas->Children()) {
        for (const char* path : {"window/BtnDismiss", "window/BtnUnderstood"}) {
            const auto button = notice->Find<engine::Button>(path);
            if (button) button->onClick.Add(Bind([notice] { notice->SetActive(false); }));
        }
    }
}

void Overlay::ShowVideoProgress() {
    // Rounds up, so 2 * kFramesPerSecond + 1 frames show as 3, and 0 is never shown while the card
    // plays.
    const int secondsLeft = (m_videoFramesLeft + kFramesPerSecond - 1) / kFramesPerSecond;
    Part("Video/Progress/Clock/TxtSeconds")->Get<engine::Text>()->SetNumber(secondsLeft);
    Part("Video/Progress/ImgBar")
        ->Get<engine::Image>()
        ->SetFillAmount(1 - static_cast<float>(m_videoFramesLeft) / kVideoFrames);
}

void Overlay::EndVideo(bool isWatched) {
    // Cleared before the callback runs, or a PlayVideo from inside it would be refused.
    m_videoFramesLeft = 0;
    Hide("Video");
    // The member is emptied before the call, so a callback that starts the next card can store its
    // own there.
    std::exchange(m_onVideoEnd, nullptr)(isWatched);
}

}  // namespace standins
