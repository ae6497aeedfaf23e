/*
 * Compares whether a component should run with whether it does, and calls the hooks that are due
 * when the two differ.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    SyncState();
}

void Component::Destroy() { Scene::Current().Doom(*this); }

void Component::StartRoutine(Routine routine) { Routine::Start(std::move(routine), *this); }

void Component::Resume(Phase phase) {
    m_suspended &= static_cast<std::uint8_t>(~Bit(phase));
    // A component that is not running only has its bit cleared; `SyncState` schedules it when it
    // runs again.
    if (m_isRunning && m_isStarted) Scene::Current().Schedule(*this);
}

void Component::SyncState() {
    if (m_isShutDown) return;
    if (!m_isAwake && m_object->IsActiveInHierarchy()) {
        m_isAwake = true;
        Guard([this] { Awake(); });
    }
    // Worked out after `Awake`, which may itself disable the component or hide the object.
    const bool shouldRun = m_isEnabled && m_object->IsActiveInHierarchy();
    if (shouldRun == m_isRunning) return;

    // Set before the hook, so a nested call from inside it does not run the hook twice.
    m_isRunning = shouldRun;
    if (shouldRun) Scene::Current().Schedule(*this);
    Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    // Marked first, so a second call does nothing and `SyncState` cannot wake the component again.
    if (std::exchange(m_isShutDown, true)) return;
    if (std::exchange(m_isRunning, false)) Guard([this] { OnDisable(); });
    if (m_isAwake) Guard([this] { OnDestroy(); });
}

}  // namespace engine
