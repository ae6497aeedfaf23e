#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_target.h"

namespace engine {

class Text;

/// A text that the keyboard edits. A click selects all of it, so that typing or pasting replaces it; a second
/// click goes on at its end. Return or a press elsewhere ends the editing.
class InputField final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

private:
    enum class Mode { Resting, Selected, Appending };

    void Awake() override { Show(); }
    void OnClick() override;
    void Update() override;

    void SetMode(Mode mode);
    void Show();

    std::string m_text;
    Ref<Text> m_label;
    /// Optional: shown while the field is empty, and while all of it is selected.
    ObjectRef m_placeholder;
    ObjectRef m_selection;
    Mode m_mode = Mode::Resting;
};

}  // namespace engine
