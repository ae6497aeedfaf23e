/*
 * Shows or hides the mark whenever the state is set; `m_isInteractable` holds back clicks, not
 * calls of `SetOn`.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

void Toggle::Describe(Fields& fields) { fields("mark", m_mark)("isOn", m_isOn)("interactable", m_isInteractable); }

void Toggle::SetOn(bool on) {
    m_isOn = on;
    if (m_mark) m_mark->SetActive(on);
}

void Toggle::OnClick() {
    if (m_isInteractable) SetOn(!m_isOn);
}

}  // namespace engine
