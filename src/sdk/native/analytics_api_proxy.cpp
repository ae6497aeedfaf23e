/*
 * Passes sign-ins and events to the library's analytics entry points, packing an event's
 * parameters into a `CMap` first.
 */
#include "sdk/native/analytics_api_proxy.h"

#include "sdk/native/binding.h"
#include "sdk/native/cmap.h"

namespace proDrav {

// The body returns nothing, so only operations with a void result belong in this list. An
// operation `x` calls `Kivsdk_Analytics_x`.
#define DEFINE_DIRECT_OPERATION(Result, name, parameters, arguments) \
    Result AnalyticsApiProxy::name parameters { KIVSDK(Kivsdk_Analytics_##name) arguments; }

ANALYTICS_DIRECT_OPERATIONS(DEFINE_DIRECT_OPERATION)

void AnalyticsApiProxy::profileSignIn(NativeText uid) { profileSignIn(nullptr, uid); }

void AnalyticsApiProxy::setEvent(NativeText eventId) { KIVSDK(Kivsdk_Analytics_setEvent)(eventId, kivsdk::Map::None); }

void AnalyticsApiProxy::setEvent(NativeText eventId, const TextMap& eventParams) {
    CMap params;
    for (const auto& [key, value] : eventParams) params.setValue(key, value);
    KIVSDK(Kivsdk_Analytics_setEvent)(eventId, params.cmapPtr());
}

}  // namespace proDrav
