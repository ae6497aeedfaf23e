#include "app/components.h"

#include "engine/scene/component_registry.h"
#include "framework/main_mono.h"

namespace proDrav {

void RegisterGameComponents() {
    // Framework
    engine::RegisterComponent<MainMono>("MainMono");
}

}  // namespace proDrav
