/*
 * Keeps each listener beside its button, because removal needs both.
 */
#include "ui/framework/button_bindings.h"

#include "engine/ui/button.h"

namespace proDrav {

void ButtonBindings::Add(const Ref<Button>& button, Callback<> listener) {
    button->onClick.Add(listener);
    m_bindings.push_back({button, std::move(listener)});
}

void ButtonBindings::Clear() {
    // Empties the member before the loop, so a second call finds nothing to remove.
    for (const Binding& binding : std::exchange(m_bindings, {})) {
        if (binding.button) binding.button->onClick.Remove(binding.listener);
    }
}

}  // namespace proDrav
