#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/guard.h"
#include "engine/core/tracked.h"

namespace engine {

/// Marks a lambda whose captures need no owner: values, checked references, or a test's locals.
template <class Function>
Bound<Function> Unowned(Function function) {
    return {nullptr, std::move(function)};
}

/// What every delayed call, tween, listener and request calls back. It does nothing once its owner is gone, and
/// an exception that escapes it is logged instead of unwinding the caller.
///
/// A capturing lambda does not convert: it has to go through `Tracked::Bind` or `Unowned`, so that nobody hands
/// out a bare `this` by accident. Copies share one function.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(void (*function)(Args...)) : Callback(Bound<decltype(function)>{nullptr, function, IdOf(function)}) {}

    template <class Lambda>
    requires(std::is_empty_v<Lambda>&& std::is_invocable_v<Lambda, Args...>) Callback(Lambda lambda)
        : Callback(Unowned(lambda)) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> Callback(Bound<Function> bound)
        : m_target(std::make_shared<TargetOf<Function>>(std::move(bound))) {}

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return m_target && !m_target->owner.IsExpired(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<Target> target = m_target;  // The call may overwrite this very callback.
        Guard([&] { target->Call(std::forward<Args>(args)...); });
    }

    /// Equal when one is a copy of the other, or both are the same named function of the same owner.
    bool operator==(const Callback& other) const {
        if (m_target == other.m_target) return true;
        return *this && other && m_target->id != FunctionId{} && m_target->id == other.m_target->id &&
               m_target->owner == other.m_target->owner;
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;

        Ref<const Tracked> owner;
        FunctionId id{};
    };

    template <class Function>
    struct TargetOf final : Target {
        explicit TargetOf(Bound<Function> bound) : function(std::move(bound.function)) {
            this->owner = bound.owner;
            this->id = bound.id;
        }
        void Call(Args... args) override { function(std::forward<Args>(args)...); }

        Function function;
    };

    std::shared_ptr<Target> m_target;
};

}  // namespace engine
