#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/host/host_object.h"

/// How the host answers: it calls a proxy, the proxy its listener, and the listener the game's action, if there is
/// one. The host keeps a proxy for as long as it likes and calls it as often as it likes, on a thread of its own.
namespace proDrav {

using HostTextAction = std::function<void(const std::string& parameter)>;
using HostSuccessAction = std::function<void(int action, const std::string& json)>;
using HostFailureAction = std::function<void(int action, const std::string& json, int code)>;

class ICallAndroidListener {
public:
    virtual ~ICallAndroidListener() = default;
    virtual void CallBack(const std::string& parameter) = 0;
};

class IUserCenterApiListener {
public:
    virtual ~IUserCenterApiListener() = default;
    virtual void onSuccess(int action, const std::string& json) = 0;
    virtual void onFailed(int action, const std::string& json, int code) = 0;
};

class OpenAdListener final : public ICallAndroidListener {
public:
    explicit OpenAdListener(HostTextAction callback) : m_callback(std::move(callback)) {}
    void CallBack(const std::string& parameter) override;

private:
    HostTextAction m_callback;
};

using InvokeAndroidListener = OpenAdListener;

class UserCenterApiListener final : public IUserCenterApiListener {
public:
    UserCenterApiListener(HostSuccessAction success, HostFailureAction failure)
        : m_onSuccessCallback(std::move(success)), m_onFailedCallback(std::move(failure)) {}
    void onSuccess(int action, const std::string& json) override;
    void onFailed(int action, const std::string& json, int code) override;

private:
    HostSuccessAction m_onSuccessCallback;
    HostFailureAction m_onFailedCallback;
};

/// The proxy of the host's reward listener.
class ListenerAdapter final : public engine::HostObject {
public:
    explicit ListenerAdapter(std::unique_ptr<ICallAndroidListener> listener);

private:
    std::unique_ptr<ICallAndroidListener> m_listener;
};

/// The proxy of the host's user centre listener.
class LoginAdapter final : public engine::HostObject {
public:
    explicit LoginAdapter(std::unique_ptr<IUserCenterApiListener> listener);

private:
    std::unique_ptr<IUserCenterApiListener> m_listener;
};

}  // namespace proDrav
