#include "sdk/host/listeners.h"

namespace proDrav {

void OpenAdListener::CallBack(const std::string& parameter) {
    if (m_callback) m_callback(parameter);
}

void UserCenterApiListener::onSuccess(int action, const std::string& json) {
    if (m_onSuccessCallback) m_onSuccessCallback(action, json);
}

void UserCenterApiListener::onFailed(int action, const std::string& json, int code) {
    if (m_onFailedCallback) m_onFailedCallback(action, json, code);
}

ListenerAdapter::ListenerAdapter(std::unique_ptr<ICallAndroidListener> listener)
    : HostObject("com.kivora.plexaplayer.listen.RewardListener"), m_listener(std::move(listener)) {
    Define("CallBack", [this](const std::string& parameter) { m_listener->CallBack(parameter); });
}

LoginAdapter::LoginAdapter(std::unique_ptr<IUserCenterApiListener> listener)
    : HostObject("com.kivora.plexaplayer.listen.UserCenterApiListener"), m_listener(std::move(listener)) {
    Define("onSuccess", [this](int action, const std::string& json) { m_listener->onSuccess(action, json); });
    Define("onFailed",
           [this](int action, const std::string& json, int code) { m_listener->onFailed(action, json, code); });
}

}  // namespace proDrav
