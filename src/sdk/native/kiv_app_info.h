#pragma once

#include <cstdint>

#include "sdk/native/native_text.h"
#include "sdk/native/operation_table.h"
#include "sdk/native/sdk_manager.h"

namespace proDrav {

// clang-format off
#define APP_INFO_OPERATIONS(X) \
    X(NullableText, getProperty, (NativeText key), (key)) \
    X(NullableText, getProperty, (NativeText key, const NullableText& defValue), (key, defValue)) \
    X(int, getPropertyInt, (NativeText key, int defValue), (key, defValue)) \
    X(std::int64_t, getPropertyLong, (NativeText key, std::int64_t defValue), (key, defValue)) \
    X(bool, getPropertyBool, (NativeText key, bool defValue), (key, defValue))

/// The texts that have a getter of their own, with their keys. One that the library lacks is null.
#define APP_INFO_TEXTS(X) \
    X(getDeviceUserId, "device_userId") \
    X(getDeviceId, "device_id") \
    X(getModel, "model") \
    X(getOSVersion, "osVersion") \
    X(getPackageName, "packageName") \
    X(getAppName, "appName") \
    X(getVersionName, "versionName") \
    X(getVersionCode, "versionCode") \
    X(getAppId, "appId") \
    X(getAppProjectId, "projectId") \
    X(getAppChannelId, "channelId")
// clang-format on

#define DEFINE_TEXT_GETTER(name, key) \
    inline NullableText name() { return getProperty(key); }

class IAppInfoApiProxy {
public:
    virtual ~IAppInfoApiProxy() = default;

    APP_INFO_OPERATIONS(DECLARE_INTERFACE_OPERATION)
    APP_INFO_TEXTS(DEFINE_TEXT_GETTER)

    bool isDebug() { return getPropertyBool("debug", false); }
    bool isDevelopmentDevice() { return getPropertyBool("isDevelopmentDevice", false); }
};

/// What the native library knows about the application and the device. Called on the main thread.
namespace KivAppInfo {

inline IAppInfoApiProxy& Api() { return SdkManager::getAppInfoApi(); }

APP_INFO_OPERATIONS(DEFINE_FACADE_OPERATION)
APP_INFO_TEXTS(DEFINE_TEXT_GETTER)

}  // namespace KivAppInfo

#undef DEFINE_TEXT_GETTER

}  // namespace proDrav
