#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// An ordered list of listeners, each held at most once. A raise works on the list as it was when the raise
/// began, so listeners may add, remove, or destroy the event itself.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// False when the listener was held already.
    bool Add(Listener listener) {
        if (Contains(listener)) return false;
        Rebuild(nullptr).push_back(std::move(listener));
        return true;
    }

    /// False when the listener was not held.
    bool Remove(const Listener& listener) {
        if (!Contains(listener)) return false;
        Rebuild(listener);
        return true;
    }

    void Clear() { m_listeners.reset(); }

    bool Contains(const Listener& listener) const {
        if (!m_listeners) return false;
        for (const Listener& held : *m_listeners) {
            if (held == listener) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        if (!m_listeners) return;
        const auto listeners = m_listeners;
        for (const Listener& listener : *listeners) listener(args...);
    }

private:
    /// Changes go to a new list, which makes a raise free of copying. The ownerless are shed on the way.
    std::vector<Listener>& Rebuild(const Listener& without) {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (m_listeners) {
            for (const Listener& held : *m_listeners) {
                if (held && !(held == without)) kept->push_back(held);
            }
        }
        m_listeners = std::move(kept);
        return *m_listeners;
    }

    std::shared_ptr<std::vector<Listener>> m_listeners;
};

}  // namespace engine
