#include "engine/scene/component_registry.h"

#include <unordered_map>

#include "engine/core/run_local.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentFactory> factories;
};

}  // namespace

void RegisterComponent(std::string_view name, ComponentFactory factory) {
    RunLocal<Registry>().factories[name] = factory;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto& factories = RunLocal<Registry>().factories;
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

}  // namespace engine
