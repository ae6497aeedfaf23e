/*
 * Keeps, for each run, the host's published fields and an inbox of messages for scene objects.
 * Senders append to the inbox under a mutex, and `Run::Step` empties it once per frame, after
 * pointer input and before the scene's starts. Fields are shared pointers, which `Disconnect`
 * drops when the run ends.
 */
#include "engine/host/host_bridge.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Message {
    std::string objectName, name, text;
};

struct Bridge {
    // Outside the mutex, which guards `inbox` alone.
    std::map<std::string, std::shared_ptr<HostObject>, std::less<>> playerFields;
    std::mutex inboxMutex;
    std::vector<Message> inbox;
};

// Swaps the whole inbox out, so the lock is free again while receivers run. A receiver may thus
// send a message itself without deadlock, and it arrives in the next frame.
std::vector<Message> TakeInbox() {
    Bridge& bridge = RunLocal<Bridge>();
    const std::scoped_lock lock(bridge.inboxMutex);
    return std::exchange(bridge.inbox, {});
}

void Deliver(const Message& message) {
    const ObjectRef object = Scene::Current().Find(message.objectName);
    // A missing object counts as one without components, so both cases end at the warning below.
    const auto count = object ? object->Components().size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto* receiver = dynamic_cast<HostMessageReceiver*>(object->Components()[i].get());
        if (receiver && receiver->OnHostMessage(message.name, message.text)) return;
    }
    LogWarning("Nothing named '{}' takes the host's message '{}'", message.objectName, message.name);
}

}  // namespace

std::shared_ptr<HostObject> HostBridge::PlayerField(std::string_view name) {
    const auto& fields = RunLocal<Bridge>().playerFields;
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : found->second;
}

void HostBridge::SetPlayerField(std::string_view name, std::shared_ptr<HostObject> value) {
    RunLocal<Bridge>().playerFields[std::string(name)] = std::move(value);
}

void HostBridge::SendMessage(std::string objectName, std::string message, std::string text) {
    Bridge& bridge = RunLocal<Bridge>();
    const std::scoped_lock lock(bridge.inboxMutex);
    bridge.inbox.push_back({std::move(objectName), std::move(message), std::move(text)});
}

void HostBridge::DeliverMessages() {
    for (const Message& message : TakeInbox()) Guard([&] { Deliver(message); });
}

void HostBridge::Disconnect() { RunLocal<Bridge>().playerFields.clear(); }

}  // namespace engine
