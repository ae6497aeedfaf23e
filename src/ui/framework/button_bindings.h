#pragma once

#include <vector>

#include "ui/framework/ui_names.h"

namespace proDrav {

/// The click listeners that a panel or list item has put on buttons, so that it can take them off the moment it closes.
class ButtonBindings {
public:
    void Add(const Ref<Button>& button, Callback<> listener);
    void Clear();

private:
    struct Binding {
        Ref<Button> button;
        Callback<> listener;
    };

    std::vector<Binding> m_bindings;
};

}  // namespace proDrav
