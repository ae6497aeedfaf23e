#include "app/components.h"

#include "engine/scene/component_registry.h"

namespace proDrav {

void RegisterGameComponents() {
    // Framework
}

}  // namespace proDrav
