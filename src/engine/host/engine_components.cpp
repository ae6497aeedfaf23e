#include "engine/host/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/animation.h"

namespace engine {

void RegisterEngineComponents() {
    // Scene and animation
    RegisterComponent<Animation>("Animation");
    RegisterComponent<Animator>("Animator");

    // Physics
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<RigidBody>("RigidBody");

    // Sound
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace engine
