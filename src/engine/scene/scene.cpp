/*
 * Runs the components' starts and phase hooks, and carries out destruction and scene changes at
 * the end of the frame. Schedule feeds two kinds of queue: components that have yet to start, and
 * one list per phase for those that have. The queues hold Refs, so an entry whose target is gone
 * is noticed and skipped. Removal goes through the doomed lists, which keeps objects in place
 * while hooks are running.
 */
#include "engine/scene/scene.h"

#include "engine/core/run_local.h"
#include "engine/scene/template.h"

namespace engine {

Scene& Scene::Current() { return RunLocal<Scene>(); }

Scene::Scene() {
    // Both flags are set by hand. SpreadActivity would give a parentless object false, and then
    // nothing below the root could become active.
    m_root.m_isSceneRoot = true;
    m_root.m_isActiveInHierarchy = true;
}

void Scene::Schedule(Component& component) {
    if (!component.m_isStarted) {
        m_starting.emplace_back(component);
        return;
    }
    // Leaves the phases that are neither suspended nor already listed, so no list holds a
    // component twice. With Update suspended and Animate scheduled, the component joins
    // FixedUpdate, LateUpdate and BeforeDraw.
    const unsigned due = ~(component.m_suspended | component.m_scheduled);
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        const std::uint8_t bit = Component::Bit(static_cast<Phase>(phase));
        if (!(due & bit)) continue;
        component.m_scheduled |= bit;
        m_phases[phase].emplace_back(component);
    }
}

void Scene::RunStarts() {
    // What a start creates starts in the same frame.
    while (!m_starting.empty()) {
        // The batch is taken out first, because a start may append to m_starting during the loop.
        for (const Ref<Component>& component : std::exchange(m_starting, {})) {
            // The exchange stands last, so a component that is not running is dropped with its
            // flag unset and can be queued again. A duplicate entry finds the flag set and is
            // skipped. Schedule needs the flag too, or it would put the component back into
            // m_starting.
            if (!component || !component->m_isRunning || std::exchange(component->m_isStarted, true)) continue;
            Schedule(*component);
            Guard([&] { component->Start(); });
        }
    }
}

void Scene::RunPhase(Phase phase) {
    static constexpr std::array<void (Component::*)(), kPhaseCount> kHooks = {
        &Component::FixedUpdate, &Component::Update, &Component::Animate, &Component::LateUpdate,
        &Component::BeforeDraw};
    const auto hook = kHooks[static_cast<std::size_t>(phase)];
    const std::uint8_t bit = Component::Bit(phase);
    const auto isDue = [bit](const Component& component) {
        return component.m_isRunning && !(component.m_suspended & bit);
    };

    auto& components = m_phases[static_cast<std::size_t>(phase)];
    // With the count fixed, components that a hook adds to this phase wait for its next run.
    // Access by index survives the list growing meanwhile.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && isDue(*component)) Guard([&] { (component->*hook)(); });
    }
    std::erase_if(components, [&](const Ref<Component>& component) {
        if (!component) return true;
        if (isDue(*component)) return false;
        // Clearing the bit along with the entry lets Schedule list the component again later.
        component->m_scheduled &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (m_nextName) SwitchScene();
}

void Scene::Clear() {
    // This only queues the objects; the next call removes them.
    m_root.DestroyChildren();
    DestroyDoomed();
}

void Scene::DestroyDoomed() {
    if (m_doomedComponents.empty() && m_doomedObjects.empty()) return;
    // A shutdown may doom further objects or components, so this repeats until both lists stay
    // empty.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (!component) continue;
            component->Shutdown();
            std::erase_if(component->Object().m_components,
                          [doomed = component.Get()](const auto& held) { return held.get() == doomed; });
        }
        for (const ObjectRef& object : std::exchange(m_doomedObjects, {})) {
            if (!object) continue;
            std::vector<Ref<Component>> components;
            object->CollectComponents(components);
            // The whole subtree is shut down before any of it is freed, so its components can
            // still reach one another.
            for (const Ref<Component>& component : components) component->Shutdown();
            // The returned owner is dropped at once, which deletes the object and all below it.
            object->Detach();
        }
    }
    // The other phases tidy up as they run, but a run may never draw.
    std::erase(m_phases[static_cast<std::size_t>(Phase::BeforeDraw)], nullptr);
}

void Scene::SwitchScene() {
    m_name = *std::exchange(m_nextName, std::nullopt);
    // Loaded before anything is doomed, so a missing scene throws while the old objects still
    // stand.
    const auto scene = Resources().Load<Template>("Scenes/" + m_name);
    if (!scene) {
        throw FatalError("The scene '" + m_name + "' is missing or damaged; build the game's content again",
                         "场景“" + m_name + "”缺失或已损坏，请重新构建游戏内容。");
    }

    for (const auto& object : m_root.m_children) {
        if (!object->m_isKept) object->Destroy();
    }
    DestroyDoomed();

    // Copied as one tree, because the top-level objects refer to one another.
    const std::unique_ptr<SceneObject> holder = scene->Prototype().CopyUnder(nullptr).Detach();
    // A snapshot, because each Detach below takes an entry out of the holder's own list.
    const std::vector<ObjectRef> objects = holder->Children();
    for (const ObjectRef& object : objects) m_root.Adopt(object->Detach());
    // A separate loop, so that a waking component finds all the new top-level objects already in
    // the scene.
    for (const ObjectRef& object : objects) object->SyncActivity();
}

}  // namespace engine
