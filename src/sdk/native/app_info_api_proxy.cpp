/*
 * Answers property reads by passing them to the general API, which it fetches from `SdkManager` on
 * each call, and keeps no state of its own.
 */
#include "sdk/native/app_info_api_proxy.h"

#include "sdk/native/kiv_sdk.h"

namespace proDrav {
namespace {

constexpr int kPropertyBufferSize = 1024;

}  // namespace

// Goes through the overload below with no default, so both forms use the same buffer size.
NullableText AppInfoApiProxy::getProperty(NativeText key) { return getProperty(key, std::nullopt); }

NullableText AppInfoApiProxy::getProperty(NativeText key, const NullableText& defValue) {
    return SdkManager::getSdkApi().getProperty(key, defValue, kPropertyBufferSize);
}

int AppInfoApiProxy::getPropertyInt(NativeText key, int defValue) {
    return SdkManager::getSdkApi().getPropertyInt(key, defValue);
}

std::int64_t AppInfoApiProxy::getPropertyLong(NativeText key, std::int64_t defValue) {
    return SdkManager::getSdkApi().getPropertyLong(key, defValue);
}

bool AppInfoApiProxy::getPropertyBool(NativeText key, bool defValue) {
    return SdkManager::getSdkApi().getPropertyBool(key, defValue);
}

}  // namespace proDrav
