/*
 * Keeps a two-level table, class name then action name, through which callers invoke functions
 * they know only by name. `RegisterAction` fills it, `InvokeAction` looks up and calls, and
 * `RemoveAction` empties one class.
 */
#include "framework/func_event.h"

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/run_local.h"

namespace proDrav::FuncEvent {
namespace {

struct Entry {
    Action action;
    engine::Ref<const engine::Tracked> owner;
};

using Actions = engine::OrderedMap<std::string, Entry>;

engine::OrderedMap<std::string, Actions>& DicFunc() {
    return engine::RunLocal<engine::OrderedMap<std::string, Actions>>();
}

}  // namespace

void RegisterAction(std::string_view className, std::string_view aName, Action action, const engine::Tracked* owner) {
    DicFunc()[std::string(className)][std::string(aName)] = {std::move(action), owner};
}

int InvokeAction(std::string_view className, std::string_view aName, int arr, int defErrorCode) {
    const Actions* actions = DicFunc().Find(className);
    const Entry* entry = actions ? actions->Find(aName) : nullptr;
    // Tests for an expired owner, not a null one, because an action registered without an owner
    // must still run.
    if (!entry || !entry->action || entry->owner.IsExpired()) return defErrorCode;

    const Action action = entry->action;  // It may close its panel, which removes the original.
    return action(arr);
}

void RemoveAction(std::string_view className) {
    // The class keeps its empty table, so it can register again.
    if (Actions* actions = DicFunc().Find(className)) actions->clear();
}

}  // namespace proDrav::FuncEvent
