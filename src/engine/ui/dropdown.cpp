/*
 * Clones the template once per option, each clone's click calling Choose with its index. A click
 * on the dropdown toggles the list and wakes Update, which keeps running until the list is closed.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/fields.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"

namespace engine {

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("options", m_options)("label", m_label)("list", m_list)("item", m_item);
}

void Dropdown::Awake() {
    for (int index = 0; index < std::ssize(m_options); ++index) {
        const ObjectRef option = m_item->Clone(m_list);
        option->SetName("Option");
        option->Find<Text>("Label")->SetText(m_options[index]);
        option->Get<Button>()->onClick.Add(Bind([this, index] { Choose(index); }));
        option->SetActive(true);
    }
}

void Dropdown::OnClick() {
    m_list->SetActive(!m_list->IsActive());
    Resume(Phase::Update);
}

void Dropdown::Update() {
    const Ref<PointerTarget> focus = Pointers::Current().Focus();
    // A press on something inside this dropdown leaves the list open, so that the click that
    // follows can still reach Choose.
    if (!focus || focus->Object().GetInParents<Dropdown>().Get() != this) m_list->SetActive(false);
    if (!m_list->IsActive()) Suspend(Phase::Update);
}

void Dropdown::Choose(int index) {
    m_list->SetActive(false);
    m_label->SetText(m_options[index]);
    // The value is stored before the event is raised, so listeners that read Value() see the new
    // index. Picking the same option again raises nothing.
    if (std::exchange(m_value, index) != index) onValueChanged.Raise(index);
}

}  // namespace engine
