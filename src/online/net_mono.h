#pragma once

#include <string>

#include "engine/net/web_request.h"
#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace proDrav {

/// The address of `path` on the account server.
std::string AccountUrl(std::string_view path);

/// The main scene's component that carries the requests of the two account server clients, which send nothing until
/// it has started. A request that fails, by the network or with an error status, is logged and never answered.
class NetMono final : public engine::Component {
public:
    using TextCallback = Callback<const std::string&>;

    void GetData(std::string url, TextCallback callback);
    void PostData(std::string url, std::string json, TextCallback callback);
    void PostUrl(std::string url, engine::WebForm form, TextCallback callback);

    /// The older login, by the device's identifier. Its reply is not used.
    void CallPost();
    /// The body of that login, as JSON.
    static std::string LoginInfo();

private:
    void Start() override;

    static engine::Routine IGetData(std::string url, TextCallback callback);
    static engine::Routine IPostData(std::string url, std::string json, TextCallback callback);
    static engine::Routine IPostUrl(std::string url, engine::WebForm form, TextCallback callback);
    static engine::Routine ICallPost();
};

}  // namespace proDrav
