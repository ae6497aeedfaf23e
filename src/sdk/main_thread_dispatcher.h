#pragma once

#include <functional>

namespace proDrav {

/// The queue on which any thread hands work to the main thread, where all game state lives. A scene object that
/// `init` makes drains it once a frame; until then the work waits.
namespace MainThreadDispatcher {

using Action = std::function<void()>;

/// Takes the calling thread as the main thread and makes the draining object, unless they are there already.
void init();

/// At once on the main thread; queued on any other.
void run(Action action);
/// Queued, whichever thread calls.
void sendMessage(Action action);

bool allowDispatch();
/// Runs what is queued now, in order. An action that throws is logged and takes the rest of its batch with it.
void dispatchMessage();

}  // namespace MainThreadDispatcher

namespace KivThread {

using MainThreadDispatcher::run;
inline void post(MainThreadDispatcher::Action action) { MainThreadDispatcher::sendMessage(std::move(action)); }

}  // namespace KivThread
}  // namespace proDrav
