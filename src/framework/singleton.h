#pragma once

#include <memory>
#include <mutex>

#include "engine/core/run_local.h"

namespace proDrav {

/// The base of a service that has one instance in a run, made on first use from any thread.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Other threads wait until `Init` is done; `Init` itself gets the instance that it is working on.
    static T& Instance() {
        Home& home = engine::RunLocal<Home>();
        const std::scoped_lock lock(home.sysLock);
        if (!home.instance) {
            home.instance = std::make_unique<T>();
            static_cast<Singleton&>(*home.instance).Init();
        }
        return *home.instance;
    }

    /// The instance stays in place afterwards.
    virtual void Dispose() { UnInit(); }

protected:
    Singleton() = default;

    virtual void Init() {}
    virtual void UnInit() {}

private:
    struct Home {
        std::recursive_mutex sysLock;
        std::unique_ptr<T> instance;
    };
};

}  // namespace proDrav
