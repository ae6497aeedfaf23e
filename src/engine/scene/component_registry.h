#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Whose templates may use a component. A bundle comes from outside, so it gets none that starts or replaces a service,
/// or that multiplies objects.
enum class UsedBy { Anyone, ResourcesOnly };

struct ComponentKind {
    ComponentFactory factory;
    UsedBy usedBy;
};

void RegisterComponent(std::string_view name, ComponentKind kind);

/// Lets templates use `T` under `name`, which must outlive the run.
template <class T>
void RegisterComponent(std::string_view name, UsedBy usedBy = UsedBy::Anyone) {
    RegisterComponent(name, {&MakeComponent<T>, usedBy});
}

/// Null for a name that was never registered.
const ComponentKind* FindComponentKind(std::string_view name);

}  // namespace engine
