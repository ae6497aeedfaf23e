#include "sdk/host/listeners.h"

namespace proDrav {

void OpenAdListener::CallBack(const std::string& parameter) {
    if (callback) callback(parameter);
}

void UserCenterApiListener::onSuccess(int action, const std::string& json) {
    if (onSuccessCallback) onSuccessCallback(action, json);
}

void UserCenterApiListener::onFailed(int action, const std::string& json, int code) {
    if (onFailedCallback) onFailedCallback(action, json, code);
}

ListenerAdapter::ListenerAdapter(std::unique_ptr<ICallAndroidListener> target)
    : HostObject("com.kivora.plexaplayer.listen.RewardListener"), listener(std::move(target)) {
    Define("CallBack", [this](const std::string& parameter) { listener->CallBack(parameter); });
}

LoginAdapter::LoginAdapter(std::unique_ptr<IUserCenterApiListener> target)
    : HostObject("com.kivora.plexaplayer.listen.UserCenterApiListener"), listener(std::move(target)) {
    Define("onSuccess", [this](int action, const std::string& json) { listener->onSuccess(action, json); });
    Define("onFailed",
           [this](int action, const std::string& json, int code) { listener->onFailed(action, json, code); });
}

}  // namespace proDrav
