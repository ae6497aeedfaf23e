/*
 * Shows a message and closes itself when the tween m_closing ends. That tween is also the busy
 * flag: while it plays, SetText drops a new text instead of replacing the old one.
 */
#include "ui/popups/panel_toast.h"

#include "engine/ui/text.h"
#include "framework/g_tween.h"

namespace proDrav {
namespace {

constexpr float kShownSeconds = 1;

}  // namespace

void PanelToast::Show(std::string_view content) { ShowUI<PanelToast>(panelLevel::Tips)->SetText(content); }

void PanelToast::Init() { m_txtContent = GetComponent<Text>("window/TxtContent"); }

void PanelToast::SetText(std::string_view text) {
    if (m_closing.IsPlaying()) return;  // The text on screen keeps its full second.
    m_txtContent->SetText(text);
    m_closing = GTween::Delay(kShownSeconds, &CloseSelf<PanelToast>);
}

}  // namespace proDrav
