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
    void Send(const WebRequest& request, Callback<WebReply> onReply) {
        const RequestId id = ++m_lastId;
        // A request without a callback is still worth sending, and has no owner to end it.
        m_waiting.emplace(
            id, Waiting{onReply ? std::move(onReply) : Callback<WebReply>([](const WebReply&) {}), request.file});

        if (request.url.empty()) {
            m_answered.emplace_back(id, WebReply{.error = "No server address is set"});
        } else if (const auto path = LocalPath(request.url); path && request.contentType.empty()) {
            m_answered.emplace_back(id, ReadLocal(*path, request));
        } else {
            if (!m_client) m_client.emplace();
            m_client->Start(id, request);
        }
    }

    void Step() {
        if (IsEmpty() && m_abandoned.empty()) return;
        Deliver(std::exchange(m_answered, {}));
        if (m_client) Deliver(m_client->TakeAnswers());
        for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
            if (waiting->second.onReply) {
                ++waiting;
                continue;
            }
            if (m_client) m_client->Cancel(waiting->first);
            // Its answer may be on its way already, with a whole file.
            auto abandoned = m_waiting.extract(waiting++);
            if (!abandoned.mapped().file.empty()) m_abandoned.insert(std::move(abandoned));
        }
    }

    bool IsEmpty() const { return m_waiting.empty(); }

private:
    struct Waiting {
        Callback<WebReply> onReply;
        std::string file;
    };
    using Requests = std::map<RequestId, Waiting>;

    void Deliver(HttpClient::Answers&& answers) {
        for (auto& [id, reply] : answers) {
            Requests::node_type waiting = m_waiting.extract(id);
            if (!waiting) waiting = m_abandoned.extract(id);
            if (!waiting) continue;
            if (waiting.mapped().onReply) {
                waiting.mapped().onReply(std::move(reply));
            } else if (!waiting.mapped().file.empty()) {
                // Nobody is left to move it into its place.
                std::error_code error;
                std::filesystem::remove(waiting.mapped().file, error);
            }
        }
    }

    RequestId m_lastId = 0;
    Requests m_waiting;
    /// Requests for a file whose callbacks are gone, until their answers come.
    Requests m_abandoned;
    HttpClient::Answers m_answered;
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

void WebRequest::Send(Callback<WebReply> onReply) const { RunLocal<Outbox>().Send(*this, std::move(onReply)); }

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
