#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "engine/net/web_request.h"
#include "framework/bundle_cache.h"
#include "framework/engine_names.h"

namespace proDrav::hotupdate {

/// What a fetch of the update may take before it fails like a refused connection.
struct FetchBounds {
    std::size_t bytes = engine::WebRequest::kDefaultSizeLimit;
    /// In all. Zero leaves only the silence that ends every fetch of the update.
    std::chrono::seconds time{};
};

/// What every hot-update component can do: run fetches and waits, which end with it, pass button presses on to
/// `HotFixManager`, and switch from the start panel to the update panel.
class HotFixMonoBase : public engine::Component {
public:
    /// What `GetText` answers when there is no text.
    static constexpr const char* kError = "Error";

    /// How long a fetch waits for a server that has fallen silent, so that the title always leads into the game.
    static constexpr std::chrono::seconds kSilenceLimit{15};

    using TextCallback = Callback<const std::string&>;
    /// The bytes, absent after a failure, and the name that was passed along.
    using BytesCallback = Callback<const std::optional<std::string>&, const std::string&>;

    void HotFixStart();
    void StartGame();
    void HotFixDowmload();

    void ShowPanelHotFix(int size);

    /// Fetches a table's text.
    void GetText(std::string url, TextCallback callback, FetchBounds bounds = {});
    void GetPathByte(std::string url, std::string name, BytesCallback callback, FetchBounds bounds = {});
    /// Fetches into `file`, which is there afterwards only when the callback hears true.
    void GetPathFile(std::string url, std::string file, Callback<bool> callback, FetchBounds bounds);
    void WaitCall(Callback<> action, int seconds);
    void GetAssetBundle(std::string url, BundleCallback callback);

    /// Cancels the fetches under way: none of them calls back, and a file that one was filling is removed.
    void AbandonFetches();

protected:
    ObjectRef panelStart;
    ObjectRef panelHotFix;

private:
    /// Its callback ends with this component.
    void Send(const engine::WebRequest& request, Callback<engine::WebReply> onReply);

    std::set<engine::RequestId> m_fetches;
};

}  // namespace proDrav::hotupdate
