/*
 * Shows the same wait twice: as whole seconds, renewed by a delayed call, and as a bar that
 * shrinks every frame.
 */
#include "ui/battle/panel_die.h"

#include "engine/core/frame_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {

void PanelDie::OnInit() {
    m_imgHorBar = GetComponent<Image>("ImgHorBar");
    m_text = GetComponent<Text>("Text");
    CountDown();
}

void PanelDie::AddEvent() { Main().RegisterUpdate(Bind(&PanelDie::Update)); }

void PanelDie::RemoveAtAll() {
    // Both callbacks are bound to this panel, so they have to go when it does.
    Tools().RemoveDelay(m_strDelay);
    Main().UnregisterUpdate(Bind(&PanelDie::Update));
}

void PanelDie::CountDown() {
    m_text->SetText(std::to_string(m_intTimeSecond--) + "s");
    // Each call books the next one and keeps the newest handle for RemoveAtAll to cancel.
    m_strDelay = Tools().DelayCall(1, Bind(&PanelDie::CountDown));
}

void PanelDie::Update() {
    m_flFullTime -= engine::Time::Delta();
    m_imgHorBar->SetFillAmount(m_flFullTime / CommonHandle::intResurgenceTime);
}

}  // namespace proDrav
