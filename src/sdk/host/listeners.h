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
    explicit OpenAdListener(HostTextAction action) : callback(std::move(action)) {}
    void CallBack(const std::string& parameter) override;

private:
    HostTextAction callback;
};

using InvokeAndroidListener = OpenAdListener;

class UserCenterApiListener final : public IUserCenterApiListener {
public:
    UserCenterApiListener(HostSuccessAction success, HostFailureAction failure)
        : onSuccessCallback(std::move(success)), onFailedCallback(std::move(failure)) {}
    void onSuccess(int action, const std::string& json) override;
    void onFailed(int action, const std::string& json, int code) override;

private:
    HostSuccessAction onSuccessCallback;
    HostFailureAction onFailedCallback;
};

/// The proxy of the host's reward listener.
class ListenerAdapter final : public engine::HostObject {
public:
    explicit ListenerAdapter(std::unique_ptr<ICallAndroidListener> target);

private:
    std::unique_ptr<ICallAndroidListener> listener;
};

/// The proxy of the host's user centre listener.
class LoginAdapter final : public engine::HostObject {
public:
    explicit LoginAdapter(std::unique_ptr<IUserCenterApiListener> target);

private:
    std::unique_ptr<IUserCenterApiListener> listener;
};

}  // namespace proDrav
