#pragma once

#include <string>
#include <string_view>

#include "engine/host/host_bridge.h"
#include "engine/scene/component.h"

namespace standins {

/// What the player sees of the stand-in host: the template "Host/Overlay", a canvas above the game's own, made when
/// first needed. Its object lasts for the run, and it keeps real time whatever the game's time scale.
class Overlay final : public engine::Component, public engine::HostMessageReceiver {
public:
    static engine::Ref<Overlay> Create();

    /// One of the template's notices and banners, by name. A notice's own buttons hide it.
    void Show(std::string_view part);
    void Hide(std::string_view part);

    /// Replaces the toast on screen.
    void ShowToast(std::string_view text);

    /// Tells once whether the card ran to its end. One card plays at a time; a second is refused.
    void PlayVideo(engine::Callback<bool> onEnd);

    bool OnHostMessage(std::string_view message, const std::string& text) override;

private:
    void Update() override;

    engine::ObjectRef Part(std::string_view path);
    void BuildCanvas();
    void ShowVideoProgress();
    void EndVideo(bool isWatched);

    engine::ObjectRef m_canvas;
    int m_toastFramesLeft = 0;
    int m_videoFramesLeft = 0;
    engine::Callback<bool> m_onVideoEnd;
};

}  // namespace standins
