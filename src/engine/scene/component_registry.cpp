/*
 * Keeps the run's table from component names to their factories and permitted users. Registering a
 * name again overwrites its entry in place, so a pointer returned earlier then shows the new kind.
 */
#include "engine/scene/component_registry.h"

#include <unordered_map>

#include "engine/core/run_local.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentKind> kinds;
};

}  // namespace

void RegisterComponent(std::string_view name, ComponentKind kind) { RunLocal<Registry>().kinds[name] = kind; }

const ComponentKind* FindComponentKind(std::string_view name) {
    const auto& kinds = RunLocal<Registry>().kinds;
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

}  // namespace engine
