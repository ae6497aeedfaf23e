/*
 * Describes the analytics operations once, as rows of two macro lists, and expands both lists
 * twice: into the interface that an implementation fills in, and into free functions beside
 * `Api()`. A row holds the return type, the name, the parameters in parentheses and the argument
 * names in the same order. A new row therefore changes the interface and the free functions
 * together.
 */
#pragma once

#include "sdk/native/native_text.h"
#include "sdk/native/operation_table.h"
#include "sdk/native/sdk_manager.h"

namespace proDrav {

// clang-format off
/// Operations that are nothing but the entry point "Kivsdk_Analytics_" + name.
#define ANALYTICS_DIRECT_OPERATIONS(X) \
    X(void, profileSignIn, (NativeText provider, NativeText uid), (provider, uid)) \
    X(void, profileSignOff, (), ()) \
    X(void, setPlayerLevel, (int level), (level)) \
    X(void, payBuyCoin, (int money, int coin, NativeText payType), (money, coin, payType)) \
    X(void, payBuyGoods, (int money, NativeText goodsId, int goodsNum, int goodsPrice, NativeText payType), \
      (money, goodsId, goodsNum, goodsPrice, payType)) \
    X(void, buyGoods, (NativeText goodsId, int goodsNum, int goodsPrice), (goodsId, goodsNum, goodsPrice)) \
    X(void, useGoods, (NativeText goodsId, int goodsNum, int goodsPrice), (goodsId, goodsNum, goodsPrice)) \
    X(void, bonusCoin, (int coin, int trigger), (coin, trigger)) \
    X(void, bonusGoods, (NativeText goodsId, int goodsNum, int goodsPrice, int trigger), \
      (goodsId, goodsNum, goodsPrice, trigger)) \
    X(void, startLevel, (NativeText level), (level)) \
    X(void, finishLevel, (NativeText level, NativeText score), (level, score)) \
    X(void, failLevel, (NativeText level, NativeText score), (level, score))

// Operations that need code of their own. Names may repeat across rows as long as the parameters
// differ: `profileSignIn` with a `uid` alone stands beside the direct one that also takes a
// provider, and `setEvent` comes with and without parameters.
#define ANALYTICS_ADAPTED_OPERATIONS(X) \
    X(void, profileSignIn, (NativeText uid), (uid)) \
    X(void, setEvent, (NativeText eventId), (eventId)) \
    X(void, setEvent, (NativeText eventId, const TextMap& eventParams), (eventId, eventParams))
// clang-format on

class IAnalyticsApiProxy {
public:
    virtual ~IAnalyticsApiProxy() = default;

    ANALYTICS_DIRECT_OPERATIONS(DECLARE_INTERFACE_OPERATION)
    ANALYTICS_ADAPTED_OPERATIONS(DECLARE_INTERFACE_OPERATION)
};

/// The analytics events of the native library. Called on the main thread.
namespace KivAnalytics {

inline IAnalyticsApiProxy& Api() { return SdkManager::getAnalyticsApi(); }

// `Api()` has to stay above these expansions, as the functions they define reach the
// implementation through it.
ANALYTICS_DIRECT_OPERATIONS(DEFINE_FACADE_OPERATION)
ANALYTICS_ADAPTED_OPERATIONS(DEFINE_FACADE_OPERATION)

}  // namespace KivAnalytics
}  // namespace proDrav
