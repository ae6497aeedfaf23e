/*
 * Fills the component registry with the engine's own types, each under the text name by which
 * templates ask for it. The constructor of `Run` calls it once the run's settings are stored, so
 * the names are known before the first frame is stepped. A name is a string of its own and isn't
 * derived from the C++ type, so renaming a class here leaves templates as they are, while changing
 * a string breaks the templates that use it.
 */
#include "engine/host/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/card.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_group.h"
#include "engine/render/particles.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/animation.h"
#include "engine/ui/clip.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/height_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterEngineComponents() {
    // Drawing
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<Card>("Card");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<ModelGroup>("ModelGroup");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<RenderTexture>("RenderTexture");

    // Scene and animation
    RegisterComponent<Animation>("Animation");
    RegisterComponent<Animator>("Animator");

    // Interface
    RegisterComponent<Image>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<Text>("Text");
    RegisterComponent<Clip>("Clip");
    RegisterComponent<Layout>("Layout");
    RegisterComponent<HeightScaler>("HeightScaler");
    // Here the name and the type differ: a template that says "Blocker" gets a `PointerTarget`.
    // Searching the code for a class called Blocker leads nowhere.
    RegisterComponent<PointerTarget>("Blocker");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ScrollView>("ScrollView");
    // Only this registration passes a `UsedBy` value; the others leave that argument out.
    RegisterComponent<Dropdown>("Dropdown", UsedBy::ResourcesOnly);
    RegisterComponent<InputField>("InputField");

    // Physics
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<RigidBody>("RigidBody");

    // Sound
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace engine
