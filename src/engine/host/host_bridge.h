#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class HostObject;

/// Lets a component take the messages that are sent to its object.
class HostMessageReceiver {
public:
    /// False when the component has no such message.
    virtual bool OnHostMessage(std::string_view message, const std::string& text) = 0;

protected:
    ~HostMessageReceiver() = default;
};

/// Where the game and the application that hosts it find each other. A run may have no host at all.
namespace HostBridge {

/// The static field of the player class in which the host publishes its activity.
inline constexpr std::string_view kCurrentActivity = "currentActivity";

/// Null when the host has not set the field.
std::shared_ptr<HostObject> PlayerField(std::string_view name);
void SetPlayerField(std::string_view name, std::shared_ptr<HostObject> value);

/// From any thread. The top-level object of that name gets the message when the next frame begins.
void SendMessage(std::string objectName, std::string message, std::string text = {});

/// Called by `Run`.
void DeliverMessages();
/// Lets go of the host, so that its threads end while the run's state still exists. Called by `Run`.
void Disconnect();

}  // namespace HostBridge
}  // namespace engine
