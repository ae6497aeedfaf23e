/*
 * Applies the stored sound settings, then runs a five-second tween that moves the bar, the
 * percentage and the marker together. Its end opens the lobby; the bar follows time and measures
 * no loading.
 */
#include "ui/lobby/panel_start_loading.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/g_tween.h"
#include "framework/tools_manager.h"
#include "systems/task_system.h"
#include "ui/lobby/panel_main.h"

namespace proDrav {
namespace {

constexpr float kBarLength = 1895;
constexpr float kLoadingSeconds = 5;

}  // namespace

void PanelStartLoading::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    Tools().SwitchAudioAtAll(Progress().GetGameSetting(GameSetting::Voice) == 1);
    Tools().SwitchBgAudio(Progress().GetGameSetting(GameSetting::BgMusic) == 1);
    GTween::To(0.0f, kBarLength, kLoadingSeconds, Bind(&PanelStartLoading::ShowProgress), &OnLoaded);
}

void PanelStartLoading::ShowProgress(float travelled) {
    // The tween can outlast the panel, whose elements must not be touched then.
    if (!IsOpen()) return;
    m_ui->Img("ImgBar")->SetFillAmount(travelled / kBarLength);
    m_ui->Txt("TxtProgress")->SetNumber(engine::RoundToInt(travelled / kBarLength * 100));
    engine::SceneObject& marker = m_ui->Img("ImgPoint")->Object();
    // The tween reports the total, so the marker moves by the difference: after 100, a report of
    // 140 adds 40.
    marker.SetLocalPosition(marker.LocalPosition() + Vec3(travelled - std::exchange(m_travelled, travelled), 0, 0));
}

void PanelStartLoading::OnLoaded() {
    GetSystem<TaskSystem>().UpdateDayTask(GameOtherType::TaskLoginCount, 1);
    ShowUI<PanelMain>(panelLevel::Normal);
}

}  // namespace proDrav
