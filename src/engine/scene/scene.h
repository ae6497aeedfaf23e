#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// The tree of all scene objects and the schedule of their components. One per run.
class Scene {
public:
    static Scene& Current();

    Scene();

    /// At the end of the frame, replaces the top-level objects by the children of the template "Scenes/" + name.
    void Load(std::string name) { m_nextName = std::move(name); }
    const std::string& Name() const { return m_name; }

    /// The nameless parent of the top-level objects.
    SceneObject& Root() { return m_root; }
    ObjectRef Find(std::string_view path) { return m_root.Find(path); }

    // ---- The frame loop's side

    void RunStarts();
    void RunPhase(Phase phase);
    /// Carries out destruction and scene loading.
    void EndFrame();
    /// Destroys everything while the managers that components talk to still exist.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void Schedule(Component& component);
    void Doom(SceneObject& object) { m_doomedObjects.emplace_back(object); }
    void Doom(Component& component) { m_doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void SwitchScene();

    SceneObject m_root{""};
    std::string m_name;
    std::optional<std::string> m_nextName;
    std::vector<Ref<Component>> m_starting;
    std::array<std::vector<Ref<Component>>, kPhaseCount> m_phases;
    std::vector<ObjectRef> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
};

}  // namespace engine
