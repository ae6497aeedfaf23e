#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Tracked;

/// The bytes of a function or member pointer; all zero for a lambda, which has no name to be found by.
using FunctionId = std::array<std::byte, 2 * sizeof(void*)>;

template <class Pointer>
FunctionId IdOf(Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(FunctionId));
    FunctionId id{};
    std::memcpy(id.data(), &pointer, sizeof pointer);
    return id;
}

/// A function and its owner on their way into a `Callback`.
template <class Function>
struct Bound {
    Ref<const Tracked> owner;
    Function function;
    FunctionId id{};
};

/// The base of everything that others refer to or that waits for a callback: scene objects, components,
/// handlers, panels, characters. Made and destroyed on the main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Ties a lambda to this object's life, so that it may capture `this`.
    template <class Function>
    Bound<Function> Bind(Function function) const {
        return {this, std::move(function)};
    }

    /// Ties a method to this object's life. Two bindings of one method of one object compare equal.
    template <class Self, class Method>
    requires std::is_function_v<Method>
    auto Bind(Method Self::*method) {
        auto call = [self = static_cast<Self*>(this), method](auto&&... args) {
            return (self->*method)(std::forward<decltype(args)>(args)...);
        };
        return Bound<decltype(call)>{this, call, IdOf(method)};
    }

    detail::Ticket LifeTicket() const { return m_ticket; }

private:
    detail::Ticket m_ticket;
};

/// Lets go of an object that may still be on the call stack: it lives until the frame ends.
void DropAtFrameEnd(std::unique_ptr<Tracked> object);

/// Destroys what was dropped. Called by the frame loop.
void ReleaseDropped();

}  // namespace engine
