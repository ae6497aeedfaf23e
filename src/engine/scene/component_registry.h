#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

void RegisterComponent(std::string_view name, ComponentFactory factory);

/// Lets templates use `T` under `name`, which must outlive the run.
template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponent(name, &MakeComponent<T>);
}

/// Null for a name that was never registered.
ComponentFactory FindComponentFactory(std::string_view name);

}  // namespace engine
