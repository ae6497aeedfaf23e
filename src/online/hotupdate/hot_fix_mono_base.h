#pragma once

#include <optional>
#include <string>

#include "engine/net/web_request.h"
#include "framework/bundle_cache.h"
#include "framework/engine_names.h"

namespace proDrav::hotupdate {

/// What every hot-update component can do: run fetches and waits, which end with it, pass button presses on to
/// `HotFixManager`, and switch from the start panel to the update panel.
class HotFixMonoBase : public engine::Component {
public:
    /// What `GetText` answers when there is no text.
    static constexpr const char* kError = "Error";

    using TextCallback = Callback<const std::string&>;
    /// The bytes, absent after a failure, and the name that was passed along.
    using BytesCallback = Callback<const std::optional<std::string>&, const std::string&>;

    void HotFixStart();
    void StartGame();
    void HotFixDowmload();

    void ShowPanelHotFix(int size);

    /// Fetches a table's text.
    void GetText(std::string url, TextCallback callback);
    void GetPathByte(std::string url, std::string name, BytesCallback callback,
                     std::size_t sizeLimit = engine::WebRequest::kDefaultSizeLimit);
    void WaitCall(Callback<> action, int seconds);
    void GetAssetBundle(std::string url, BundleCallback callback);

protected:
    ObjectRef panelStart;
    ObjectRef panelHotFix;
};

}  // namespace proDrav::hotupdate
