#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class Text;

/// A button that opens a list of options. Nothing is chosen at first, so the first pick is always a change.
class Dropdown final : public Button {
public:
    /// Raised with the option's index.
    Event<int> onValueChanged;

    void Describe(Fields& fields) override;

    /// -1 while nothing is chosen.
    int Value() const { return m_value; }

private:
    void Awake() override;
    void OnClick() override;
    void Update() override;

    void Choose(int index);

    std::vector<std::string> m_options;
    Ref<Text> m_label;
    ObjectRef m_list;
    /// An inactive button with a child "Label". Its copies in the list are all named "Option".
    ObjectRef m_item;
    int m_value = -1;
};

}  // namespace engine
