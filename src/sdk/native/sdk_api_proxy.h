#pragma once

#include <memory>

#include "sdk/native/kiv_sdk.h"

namespace proDrav {

/// Binds the general API to the library. `SdkManager` owns it.
class SdkApiProxy final : public ISdkApiProxy {
public:
    /// One request to the platform's servers, which the binding shares until it is answered.
    class RequestApi : public std::enable_shared_from_this<RequestApi> {
    public:
        RequestApi(std::string path, RequestParams params, int timeLimit, KivSdk::RequestApiCallback callback);

        /// Sends it, the first time only.
        void request();
        /// Calls back, the first time only. From any thread.
        void onRequestFinish(int errorCode, const std::string& errorMsg, const std::string& response);

    private:
        std::string apiPath;
        RequestParams requestParams;
        int timeout;
        KivSdk::RequestApiCallback requestApiCallback;
        bool isRequest = false;
    };

    void init() override;
    NullableText getProperty(NativeText key, NullableText defValue, int bufferSize) override;
    SDK_DIRECT_OPERATIONS(DECLARE_PROXY_OPERATION)
    SDK_PROPERTY_OPERATIONS(DECLARE_PROXY_OPERATION)
    SDK_ADAPTED_OPERATIONS(DECLARE_PROXY_OPERATION)
};

}  // namespace proDrav
