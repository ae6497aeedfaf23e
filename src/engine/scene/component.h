#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/callback.h"

namespace engine {

class Component;
class Fields;
class Routine;
class SceneObject;

using ObjectRef = Ref<SceneObject>;
using ComponentFactory = std::unique_ptr<Component> (*)();

/// The recurring calls a component can take part in. `BeforeDraw` comes only when a picture is made.
enum class Phase : std::uint8_t { FixedUpdate, Update, Animate, LateUpdate, BeforeDraw };
inline constexpr std::size_t kPhaseCount = 5;

/// One behaviour of a scene object, which owns it. The hooks are the engine's to call: override the ones you
/// need. A template's components never run, so a constructor must do nothing but set defaults.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *m_object; }

    void SetEnabled(bool enabled);

    /// Enabled, and on an object that is active in the scene.
    bool IsRunning() const { return m_isRunning; }

    /// Removes the component at the end of the frame. May be asked twice.
    void Destroy();

    /// Runs the routine up to its first wait. It ends early with this component or when the object is hidden.
    void StartRoutine(Routine routine);

    /// Lists the fields that templates set and copies inherit (see fields.h).
    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// Once, when the object first is active in the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, at the beginning of the first frame in which the component runs.
    virtual void Start() {}
    /// At the end of the frame, on a component that has woken; the object is still whole.
    virtual void OnDestroy() {}
    /// The object's place or size in the world has changed since it was last read. Only take a note here.
    virtual void OnMoved() {}
    /// A child was added, removed, shown, hidden or resized. Only take a note here.
    virtual void OnChildrenChanged() {}

    /// Takes the component out of a phase until `Resume`, so that resting costs nothing.
    void Suspend(Phase phase) { m_suspended |= Bit(phase); }
    void Resume(Phase phase);

private:
    friend class Scene;
    friend class SceneObject;

    // A hook that is not overridden suspends itself at its first call.
    virtual void FixedUpdate() { Suspend(Phase::FixedUpdate); }
    virtual void Update() { Suspend(Phase::Update); }
    virtual void Animate() { Suspend(Phase::Animate); }
    virtual void LateUpdate() { Suspend(Phase::LateUpdate); }
    virtual void BeforeDraw() { Suspend(Phase::BeforeDraw); }

    static std::uint8_t Bit(Phase phase) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(phase)); }

    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void SyncState();
    void Shutdown();

    SceneObject* m_object = nullptr;
    ComponentFactory m_factory = nullptr;
    bool m_isEnabled = true;
    bool m_isRunning = false;
    bool m_isAwake = false;
    bool m_isStarted = false;
    bool m_isShutDown = false;
    std::uint8_t m_suspended = 0;
    std::uint8_t m_scheduled = 0;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace engine
