#include "ui/framework/base_panel_extend.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/tools_manager.h"
#include "sdk/kiv_game.h"

namespace proDrav {

void BasePanelExtend::DestroyMyself() {
    // Emptied, not dropped: one of them may be the very caller that is closing the panel.
    m_btnAction.Clear();
    for (Selector& selector : m_selectorItems) selector.Destroy();
    for (CheckSelector& check : m_selectorPpItems) check.Destroy();
    for (BindUI& binder : m_bindUis) binder.Clear();
    FuncEvent::RemoveAction(ClassName());

    // Guarded, or a fault in the hook would leave the panel on the screen for good.
    if (IsOpen()) engine::Guard([this] { Destroy(); });
    BasePanel::DestroyMyself();
}

void BasePanelExtend::AddBtnClick(const Ref<Button>& button, Callback<> action, VoiceType voice) {
    auto onClick = [action = std::move(action), voice] {
        action();
        PlayVoice(voice);
    };
    m_btnAction.Add(button, Bind(std::move(onClick)));
}

void BasePanelExtend::AddBtnClick(std::string_view path, Callback<> action, VoiceType voice) {
    const Ref<Button> button = GetComponent<Button>(path);
    if (!button) throw std::logic_error(fmt::format("{} has no button at {}", m_path, path));
    AddBtnClick(button, std::move(action), voice);
}

void BasePanelExtend::PlayVoice(VoiceType voice) {
    if (voice != VoiceType::V) Tools().PlayAudio(static_cast<Sound>(voice));
}

void BasePanelExtend::ShowVideo(Callback<> action) { KivGame::OpenAd(std::move(action)); }

void BasePanelExtend::RegisterAction(std::string_view name, FuncEvent::Action action) {
    FuncEvent::RegisterAction(ClassName(), name, std::move(action), this);
}

std::string_view BasePanelExtend::ClassName() const { return std::string_view(m_path).substr(m_path.rfind('/') + 1); }

}  // namespace proDrav
