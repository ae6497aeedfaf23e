/*
 * Passes work from any thread to the main one through a locked queue, which a coroutine on a
 * lasting scene object empties. `init` records the main thread and creates that object. `run`
 * compares the caller with the recorded id, and `Drain` waits on `allowDispatch` before it calls
 * `dispatchMessage`.
 */
#include "sdk/main_thread_dispatcher.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace proDrav {
namespace {

// Statics are initialised on the thread that the process starts with.
const std::thread::id kFirstThread = std::this_thread::get_id();

class MainThreadDispatchHelper final : public engine::Component {
    void Awake() override { StartRoutine(Drain()); }

    static engine::Routine Drain() {
        for (;;) {
            co_await engine::WaitUntil(&MainThreadDispatcher::allowDispatch);
            MainThreadDispatcher::dispatchMessage();
        }
    }
};

struct Dispatcher {
    std::mutex queueMutex;
    std::vector<MainThreadDispatcher::Action> msgQueue;
    // Atomic because `run` reads it without the queue's mutex. Before `init` it holds the id of no
    // thread, so `run` queues even on the main thread.
    std::atomic<std::thread::id> mainThread;
    engine::Ref<MainThreadDispatchHelper> dispatchHelper;
};

Dispatcher& TheDispatcher() { return engine::RunLocal<Dispatcher>(); }

}  // namespace

void MainThreadDispatcher::init() {
    Dispatcher& dispatcher = TheDispatcher();
    if (std::this_thread::get_id() != kFirstThread) {
        if (dispatcher.mainThread != kFirstThread) engine::Log("Trying to Init a WorkerThread as the MainThread! ");
        return;  // A worker must not touch the scene either.
    }
    dispatcher.mainThread = kFirstThread;
    if (dispatcher.dispatchHelper) return;

    const engine::ObjectRef object = engine::SceneObject::Create("MainThreadDispatchHelper");
    // The queue must go on draining after a scene change, so the object that carries the coroutine
    // has to outlive its scene.
    object->KeepAcrossScenes();
    dispatcher.dispatchHelper = object->Add<MainThreadDispatchHelper>();
}

void MainThreadDispatcher::run(Action action) {
    if (TheDispatcher().mainThread == std::this_thread::get_id()) {
        action();
    } else {
        sendMessage(std::move(action));
    }
}

void MainThreadDispatcher::sendMessage(Action action) {
    Dispatcher& dispatcher = TheDispatcher();
    const std::scoped_lock lock(dispatcher.queueMutex);
    dispatcher.msgQueue.push_back(std::move(action));
}

bool MainThreadDispatcher::allowDispatch() {
    Dispatcher& dispatcher = TheDispatcher();
    const std::scoped_lock lock(dispatcher.queueMutex);
    return !dispatcher.msgQueue.empty();
}

void MainThreadDispatcher::dispatchMessage() {
    std::vector<Action> batch;
    {
        Dispatcher& dispatcher = TheDispatcher();
        const std::scoped_lock lock(dispatcher.queueMutex);
        // The swap empties the queue under the lock, and the actions run after its release. An
        // action may therefore call `sendMessage`, which would otherwise deadlock on this mutex;
        // what it adds waits for a later batch.
        batch.swap(dispatcher.msgQueue);
    }
    engine::Guard([&] {
        for (const Action& action : batch) action();
    });
}

}  // namespace proDrav
