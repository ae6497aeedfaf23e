#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

namespace detail {

/// Names one lifetime. A slot's generation rises when its object goes, which turns every older ticket stale.
struct Ticket {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Ticket&) const = default;
};

extern std::vector<std::uint32_t> slotGenerations;

[[noreturn]] void ThrowDeadReference();

}  // namespace detail

/// A checked reference to a `Tracked` object. It owns nothing and tests as null once the object is gone;
/// using it then throws, which costs the running callback but never memory safety.
/// Any thread may copy one; only the main thread may look through it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_ticket(object ? object->LifeTicket() : detail::Ticket{}) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const {
        return m_object && detail::slotGenerations[m_ticket.index] == m_ticket.generation ? m_object : nullptr;
    }

    T& operator*() const {
        T* object = Get();
        if (!object) detail::ThrowDeadReference();
        return *object;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    /// True only when there was an object and it is gone.
    bool IsExpired() const { return m_object && !Get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_object = nullptr;
    detail::Ticket m_ticket;
};

}  // namespace engine
