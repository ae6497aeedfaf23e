/*
 * Shows finished tasks one after another from the list in `TaskSystem`. `SetTip` takes the first
 * and starts a slide, whose end calls `SetTip` again until the list is empty. The `__SetTip`
 * action starts the same chain while the panel is open.
 */
#include "ui/daily/panel_tips.h"

#include "engine/ui/text.h"
#include "framework/g_tween.h"
#include "systems/task_system.h"

namespace proDrav {
namespace {

constexpr float kSlideSeconds = 1.5f;

}  // namespace

void PanelTips::Show() {
    if (!IsShow()) ShowUI<PanelTips>(panelLevel::Middle)->SetTip();
}

void PanelTips::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    m_nodeTip = m_ui->NodeOne("NodeTip");
    m_startPosY = m_nodeTip->AnchoredPosition().y;
    m_nodeTipH = m_nodeTip->Size().y;
    RegisterAction("__SetTip", [this](int) {
        SetTip();
        return 0;
    });
}

void PanelTips::SetTip() {
    auto& finished = GetSystem<TaskSystem>().FinishList;
    if (finished.empty()) return;
    m_ui->Txt("TxtTitle")->SetText(finished.front()->Name);
    m_ui->Txt("TxtContent")->SetText(finished.front()->Content);
    finished.pop_front();

    m_nodeTip->SetActive(true);
    m_slide.Stop();
    // From 200 with a height of 150, the banner ends at 50. It sets out from where it is now,
    // which avoids a jump if a slide was cut short.
    m_slide = GTween::To(m_nodeTip->AnchoredPosition().y, m_startPosY - m_nodeTipH, kSlideSeconds,
                         Bind(&PanelTips::MoveTip), Bind(&PanelTips::OnSlideEnd));
    // This curve arrives early, which leaves most of the slide for reading.
    m_slide.SetEase(engine::Ease::OutBack);
}

void PanelTips::OnSlideEnd() {
    // Hidden before it moves back, so the return is not seen.
    m_nodeTip->SetActive(false);
    MoveTip(m_startPosY);
    SetTip();
}

void PanelTips::MoveTip(float y) { m_nodeTip->SetAnchoredPosition({m_nodeTip->AnchoredPosition().x, y}); }

}  // namespace proDrav
