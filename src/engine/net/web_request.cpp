#include "engine/net/web_request.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/run_local.h"
#include "engine/net/http_client.h"

namespace engine {
namespace {

std::optional<std::string> LocalPath(std::string_view url) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.starts_with(kFileScheme)) url.remove_prefix(kFileScheme.size());
    return url.starts_with('/') ? std::optional<std::string>(url) : std::nullopt;
}

/// Written as a download is, rather than copied with its mode: what the game keeps in its data folder is the player's
/// alone, whatever the mode of the file that it came from.
bool CopyLocal(const std::string& path, const std::string& file) {
    constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
    std::error_code error;
    const File source = OpenToRead(path, error);
    File copy = source ? CreateFile(file) : nullptr;
    bool isCopied = copy != nullptr;
    std::string piece(kPieceBytes, '\0');
    for (std::size_t count = piece.size(); isCopied && count == piece.size();) {
        count = ReadFully(source.get(), piece, error);
        isCopied = !error && (count == 0 || std::fwrite(piece.data(), count, 1, copy.get()) == 1);
    }
    isCopied = isCopied && std::fflush(copy.get()) == 0;
    copy.reset();
    if (!isCopied) std::filesystem::remove(file, error);
    return isCopied;
}

/// Local addresses are folder names joined as they stand, so a space or a '%' in one is no URL syntax.
WebReply ReadLocal(const std::string& path, const WebRequest& request) {
    std::error_code error;
    const bool isWithinLimit = std::filesystem::file_size(path, error) <= request.sizeLimit && !error;
    if (isWithinLimit && !request.file.empty() && CopyLocal(path, request.file)) return {.status = WebReply::kStatusOk};
    std::optional<std::string> bytes = isWithinLimit && request.file.empty() ? ReadFile(path) : std::nullopt;
    if (!bytes) return {.error = fmt::format("Cannot read {}", path)};
    return {.status = WebReply::kStatusOk, .body = std::move(*bytes)};
}

/// The requests of one run that still wait for their replies.
class Outbox {
public:
    RequestId Send(const WebRequest& request, Callback<WebReply> onReply) {
        // First, so that a request whose callback's owner has gone drops its file before this one may make it anew.
        DropOwnerless();
        const RequestId id = ++m_lastId;
        // A request without a callback is still worth sending, and has no owner to end it.
        m_waiting.emplace(id, onReply ? std::move(onReply) : Callback<WebReply>([](const WebReply&) {}));

        if (request.url.empty() || (LocalPath(request.url) && request.contentType.empty())) {
            m_local.emplace_back(id, request);
        } else {
            if (!m_client) m_client.emplace();
            m_client->Start(id, request);
        }
        return id;
    }

    void Cancel(RequestId id) {
        // A local one is never read.
        if (m_waiting.erase(id) > 0 && m_client) m_client->Cancel(id);
    }

    void Step() {
        DropOwnerless();
        // Not those sent during this step, which are answered in a later one.
        const RequestId last = m_lastId;
        for (auto& [id, request] : std::exchange(m_local, {})) {
            if (const auto waiting = m_waiting.find(id); waiting != m_waiting.end() && waiting->second) {
                Deliver({id, AnswerLocally(request), request.file});
            }
        }
        if (!m_client) return;
        // One at a time: a callback that cancels another request which has come whole takes its answer back from the
        // client, with its file.
        while (std::optional<HttpClient::Answer> answer = m_client->TakeAnswer(last)) Deliver(std::move(*answer));
    }

    bool IsEmpty() const { return m_waiting.empty(); }

private:
    static WebReply AnswerLocally(const WebRequest& request) {
        if (request.url.empty()) return {.error = "No server address is set"};
        return ReadLocal(*LocalPath(request.url), request);
    }

    void DropOwnerless() {
        std::erase_if(m_waiting, [this](const auto& waiting) {
            const bool isOwnerless = !waiting.second;
            if (isOwnerless && m_client) m_client->Cancel(waiting.first);
            return isOwnerless;
        });
    }

    void Deliver(HttpClient::Answer answer) {
        // Still waiting, since a cancel takes back an answer that has come.
        const auto waiting = m_waiting.extract(answer.id);
        if (waiting && waiting.mapped()) return waiting.mapped()(std::move(answer.reply));
        // Its callback's owner went during this step, and no request has been sent since, or that would have
        // cancelled it: nobody is left to move the file into its place.
        answer.DropFile();
    }

    RequestId m_lastId = 0;
    std::map<RequestId, Callback<WebReply>> m_waiting;
    /// Read when they are answered, in the next step, so that a cancelled one never is.
    std::vector<std::pair<RequestId, WebRequest>> m_local;
    /// Made on first use, so that playing offline starts no thread.
    std::optional<HttpClient> m_client;
};

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

WebRequest WebRequest::Get(std::string url, std::size_t sizeLimit) {
    return {.url = std::move(url), .sizeLimit = sizeLimit};
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return {.url = std::move(url), .contentType = std::move(contentType), .body = std::move(body)};
}

WebRequest WebRequest::PostForm(std::string url, const WebForm& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return Post(std::move(url), std::move(encoded), "application/x-www-form-urlencoded");
}

RequestId WebRequest::Send(Callback<WebReply> onReply) const {
    return RunLocal<Outbox>().Send(*this, std::move(onReply));
}

void WebRequest::Cancel(RequestId id) { RunLocal<Outbox>().Cancel(id); }

bool WebRequest::IsAnyUnderWay() { return !RunLocal<Outbox>().IsEmpty(); }

void WebRequest::StepAll() { RunLocal<Outbox>().Step(); }

std::string ServerUrl(std::string_view base, std::string_view path) {
    if (base.empty()) return {};
    if (base.ends_with('/')) base.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace engine
