#include "engine/host/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/animation.h"

namespace engine {

void RegisterEngineComponents() {
    // Scene and animation
    RegisterComponent<Animation>("Animation");

    // Sound
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace engine
