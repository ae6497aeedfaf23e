#pragma once

#include <functional>
#include <string_view>

#include "engine/core/tracked.h"

/// Calls by name, for callers that must not know the panel they call or whether it is open.
namespace proDrav::FuncEvent {

using Action = std::function<int(int)>;

/// Replaces an action of the same name. With an owner, the action counts as removed once that is gone.
void RegisterAction(std::string_view className, std::string_view aName, Action action,
                    const engine::Tracked* owner = nullptr);

/// The action's result, or `defErrorCode` when there is no such action.
int InvokeAction(std::string_view className, std::string_view aName, int arr = 0, int defErrorCode = 0);

void RemoveAction(std::string_view className);

}  // namespace proDrav::FuncEvent
