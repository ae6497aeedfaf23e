/*
 * Edits a string from the keyboard while the field has the pointer focus. A click leaves the
 * resting mode and wakes Update, which takes in keys until the focus moves or Return is pressed.
 * Changes of text or mode end in Show, which brings the label and the optional objects into line.
 */
#include "engine/ui/input_field.h"

#include "engine/host/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine {

void InputField::Describe(Fields& fields) {
    fields("text", m_text)("label", m_label)("placeholder", m_placeholder)("selection", m_selection);
}

void InputField::SetText(std::string_view text) {
    m_text = text;
    Show();
}

void InputField::OnClick() {
    SetMode(m_mode == Mode::Resting && !m_text.empty() ? Mode::Selected : Mode::Appending);
    Resume(Phase::Update);
}

void InputField::Update() {
    if (m_mode == Mode::Resting) return Suspend(Phase::Update);
    if (Pointers::Current().Focus().Get() != this) return SetMode(Mode::Resting);

    const bool erases = Input::WasKeyPressed("Backspace");
    if (erases || !Input::TypedText().empty()) {
        // With everything selected the old text goes first, so typing replaces it and Backspace
        // empties the field.
        if (m_mode == Mode::Selected) m_text.clear();
        if (erases) PopUtf8(m_text);
        m_text += Input::TypedText();
        // Pasted lines are joined into one.
        std::erase_if(m_text, [](char byte) { return byte == '\n' || byte == '\r'; });
        SetMode(Mode::Appending);
    }
    if (Input::WasKeyPressed("Return")) SetMode(Mode::Resting);
}

void InputField::SetMode(Mode mode) {
    m_mode = mode;
    Show();
}

void InputField::Show() {
    // The cursor is added to the label only and never becomes part of m_text.
    m_label->SetText(m_mode == Mode::Appending ? m_text + '|' : m_text);
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && m_mode == Mode::Resting);
    if (m_selection) m_selection->SetActive(m_mode == Mode::Selected);
}

}  // namespace engine
