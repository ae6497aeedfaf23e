#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/component.h"

namespace engine {

/// A function that a component runs across frames:
///
///     Routine Clock::Tick() { for (;;) { co_await WaitSeconds(1); Ring(); } }
///     StartRoutine(Tick());
///
/// It outlives the call that made it, so it must take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        std::function<bool()> isReady;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)), m_owner(other.m_owner) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    static void Start(Routine routine, Component& owner);
    /// Resumes the routines whose wait is over. Called by the frame loop.
    static void StepAll();

private:
    explicit Routine(Handle handle) : m_handle(handle) {}

    bool IsOver() const;

    Handle m_handle;
    Ref<Component> m_owner;
};

/// Waits until the condition, asked once a frame, holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().isReady = std::move(m_condition); }
    void await_resume() const {}

private:
    std::function<bool()> m_condition;
};

/// Waits for the first later frame at which so much scaled time has passed.
WaitUntil WaitSeconds(float seconds);

}  // namespace engine
