#include "online/hotupdate/hot_fix_mono_base.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "online/hotupdate/hot_fix_manager.h"

namespace proDrav::hotupdate {
namespace {

using engine::WebReply;
using engine::WebRequest;

WebRequest RequestOf(std::string url, const FetchBounds& bounds) {
    WebRequest request = WebRequest::Get(std::move(url), bounds.bytes);
    request.silenceLimit = HotFixMonoBase::kSilenceLimit;
    request.timeLimit = bounds.time;
    return request;
}

engine::Routine WaitThenCall(Callback<> action, int seconds) {
    co_await engine::WaitSeconds(static_cast<float>(seconds));
    action();
}

}  // namespace

void HotFixMonoBase::HotFixStart() { HotFixManager::Instance().HotFixStart(); }

void HotFixMonoBase::StartGame() { HotFixManager::Instance().StartGame(); }

void HotFixMonoBase::HotFixDowmload() { HotFixManager::Instance().DownloadRes(); }

void HotFixMonoBase::ShowPanelHotFix(int size) {
    if (!panelHotFix) return;
    if (panelStart) panelStart->SetActive(false);
    panelHotFix->SetActive(true);
    if (const auto text = panelHotFix->Find<engine::Text>("Text")) text->SetText(SizeText(size));
}

void HotFixMonoBase::GetText(std::string url, TextCallback callback, FetchBounds bounds) {
    const auto onBytes = [callback = std::move(callback)](const std::optional<std::string>& file, const std::string&) {
        callback(file && !file->empty() ? std::string(TableText(*file)) : kError);
    };
    GetPathByte(std::move(url), {}, Bind(onBytes), bounds);
}

void HotFixMonoBase::GetPathByte(std::string url, std::string name, BytesCallback callback, FetchBounds bounds) {
    const auto onReply = [name = std::move(name), callback = std::move(callback)](WebReply reply) {
        if (reply.IsError()) engine::Log("{}", reply.error);
        callback(reply.IsError() ? std::nullopt : std::optional(std::move(reply.body)), name);
    };
    Send(RequestOf(std::move(url), bounds), Bind(onReply));
}

void HotFixMonoBase::GetPathFile(std::string url, std::string file, Callback<bool> callback, FetchBounds bounds) {
    const auto onReply = [callback = std::move(callback)](const WebReply& reply) {
        if (reply.IsError()) engine::Log("{}", reply.error);
        callback(!reply.IsError());
    };
    WebRequest request = RequestOf(std::move(url), bounds);
    request.file = std::move(file);
    Send(request, Bind(onReply));
}

void HotFixMonoBase::AbandonFetches() {
    for (const engine::RequestId id : std::exchange(m_fetches, {})) WebRequest::Cancel(id);
}

void HotFixMonoBase::Send(const WebRequest& request, Callback<WebReply> onReply) {
    const auto id = std::make_shared<engine::RequestId>();
    const auto onAnswer = [this, id, onReply = std::move(onReply)](WebReply reply) {
        m_fetches.erase(*id);
        onReply(std::move(reply));
    };
    *id = request.Send(Bind(onAnswer));
    m_fetches.insert(*id);
}

void HotFixMonoBase::WaitCall(Callback<> action, int seconds) {
    if (action) StartRoutine(WaitThenCall(std::move(action), seconds));
}

void HotFixMonoBase::GetAssetBundle(std::string url, BundleCallback callback) {
    StartRoutine(HotFixManager::Instance().ABH.Bundles().Fetch(std::move(url), std::move(callback)));
}

}  // namespace proDrav::hotupdate
