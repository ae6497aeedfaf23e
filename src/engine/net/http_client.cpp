/*
 * Runs HTTP transfers through libcurl's multi interface on one worker thread. `Start` and `Cancel`
 * leave orders under the mutex and wake the worker, whose loop takes the orders, lets curl move
 * data and turns finished transfers into answers for `TakeAnswer`. The order and answer lists are
 * shared and need the mutex; the transfers belong to the worker while it runs. A cancel is settled
 * wherever the request has got to: among the answers, in the running transfers, or before it was
 * started.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/core/files.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
// Further transfers queue, which keeps a long download list within the process's file descriptors.
constexpr long kMaxConnections = 64;
constexpr long kFirstErrorStatus = 400;
constexpr int kPollMilliseconds = 1000;
/// Fewer bytes than this within a request's silence limit count as silence, so that a server cannot hold a request
/// for hours by dripping its answer.
constexpr curl_off_t kLeastHeard = 1024;

template <class Handle>
Handle* Required(Handle* handle) {
    if (!handle) throw std::runtime_error("Cannot start libcurl");
    return handle;
}

}  // namespace

/// One request for as long as it is attached to the multi handle.
class HttpClient::Transfer {
public:
    // The options point into this object, so it must stay where it is until the handle is
    // detached. An unopened file does not stop the request from being added; `Finish` reports it.
    Transfer(CURLM* multi, WebRequest request) : m_multi(multi), m_request(std::move(request)) {
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise quitting waits for a name look-up that hangs.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // The content type decides, not the body: with one set, even an empty body is sent as a
        // POST.
        if (!m_request.contentType.empty()) SetBody();
        if (m_request.silenceLimit.count() > 0) SetSilenceLimit();
        if (m_request.timeLimit.count() > 0) Set(CURLOPT_TIMEOUT, static_cast<long>(m_request.timeLimit.count()));
        if (!m_request.file.empty()) OpenFile();
        curl_multi_add_handle(m_multi, Handle());
    }

    // Detached first, because an easy handle must leave the multi handle before it is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(m_multi, Handle());
        if (m_file) DropFile();  // Abandoned half-way.
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return m_easy.get(); }
    const std::string& FilePath() const { return m_request.file; }

    // The order of the checks matters. A failed file also ends in `CURLE_WRITE_ERROR`, so it is
    // told first, and what remains of that code is the size limit. Silence shows up as an aborted
    // callback, so its flag goes before curl's own text. Status 404 yields "HTTP error 404" with
    // status and body kept, while the earlier errors leave the status at 0.
    WebReply Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        const bool isAnswered = result == CURLE_OK && status < kFirstErrorStatus;
        // The file is closed here only after a good answer; otherwise, or if closing fails, it is
        // removed.
        if (!m_request.file.empty() && !(isAnswered && CloseFile())) DropFile();

        if (m_hasFileFailed) return {.error = fmt::format("Cannot write {}", m_request.file)};
        if (result == CURLE_WRITE_ERROR) {
            return {.error = fmt::format("The reply is longer than {} bytes", m_request.sizeLimit)};
        }
        if (m_isSilent) {
            return {.error =
                        fmt::format("Less than {} bytes came in {} s", kLeastHeard, m_request.silenceLimit.count())};
        }
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        return {.error = status >= kFirstErrorStatus ? fmt::format("HTTP error {}", status) : "",
                .status = static_cast<int>(status),
                .body = std::move(m_body)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetBody() {
        m_headers.reset(curl_slist_append(nullptr, ("Content-Type: " + m_request.contentType).c_str()));
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        // Curl keeps this pointer without copying, so the body has to live in `m_request` until
        // the transfer ends.
        Set(CURLOPT_POSTFIELDS, m_request.body.data());
    }

    /// From the start: a connection that takes that long has heard nothing either.
    void SetSilenceLimit() {
        m_lastHeard = std::chrono::steady_clock::now();
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_request.silenceLimit.count()));
        // Progress calls are off by default, and the silence check depends on them.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
        Set(CURLOPT_XFERINFODATA, this);
    }

    /// Called at least once a second, also while nothing comes.
    static int Progress(void* transfer, curl_off_t /*expected*/, curl_off_t received, curl_off_t, curl_off_t) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        const auto now = std::chrono::steady_clock::now();
        // Measured from the last mark, not the last call: after a mark at 1100 bytes, the clock
        // starts anew at 2124.
        if (received - self.m_heard >= kLeastHeard) {
            self.m_heard = received;
            self.m_lastHeard = now;
        }
        self.m_isSilent = now - self.m_lastHeard >= self.m_request.silenceLimit;
        // Anything but 0 makes curl abort the transfer.
        return self.m_isSilent ? 1 : 0;
    }

    void OpenFile() {
        m_file = CreateFile(m_request.file);
        m_hasFileFailed = !m_file;
    }

    bool CloseFile() {
        // Closing writes out what is still buffered, so a full disk may show only here. `release`
        // keeps the pointer from closing the file twice.
        const bool isClosed = m_file && std::fclose(m_file.release()) == 0;
        m_hasFileFailed = m_hasFileFailed || !isClosed;
        return isClosed;
    }

    void DropFile() {
        m_file.reset();
        std::error_code error;
        std::filesystem::remove(m_request.file, error);
    }

    static std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Written as a subtraction so that it cannot overflow, since `m_received` never passes the
        // limit. With a limit of 10 and 8 received, 3 more are refused before any is stored.
        if (count > self.m_request.sizeLimit - self.m_received) return CURL_WRITEFUNC_ERROR;
        self.m_received += count;
        if (self.m_request.file.empty()) {
            self.m_body.append(bytes, count);
        } else if (self.m_hasFileFailed || std::fwrite(bytes, 1, count, self.m_file.get()) != count) {
            self.m_hasFileFailed = true;
            return CURL_WRITEFUNC_ERROR;
        }
        return count;
    }

    CURLM* m_multi;
    WebRequest m_request;
    std::string m_body;
    std::size_t m_received = 0;
    File m_file;
    bool m_hasFileFailed = false;
    curl_off_t m_heard = 0;
    std::chrono::steady_clock::time_point m_lastHeard;
    bool m_isSilent = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    // Declared last so that it is destroyed first, while the header list and the request it points
    // to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{Required(curl_easy_init()), &curl_easy_cleanup};
};

void HttpClient::MultiCleanup::operator()(void* multi) const { curl_multi_cleanup(multi); }

HttpClient::HttpClient() {
    // Once for the process: the library cannot be torn down under a name look-up that an earlier run left behind.
    [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi.reset(Required(curl_multi_init()));
    curl_multi_setopt(m_multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
    // Started last, as the worker uses the multi handle at once.
    m_worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

// The wake-up ends a poll that could otherwise last its full second. The thread is the last
// member, so it is joined before the lists, the transfers and finally the multi handle are
// destroyed.
HttpClient::~HttpClient() {
    m_worker.request_stop();
    curl_multi_wakeup(m_multi.get());
}

void HttpClient::Start(RequestId id, WebRequest request) {
    const std::scoped_lock lock(m_mutex);
    m_toStart.emplace_back(id, std::move(request));
    curl_multi_wakeup(m_multi.get());
}

void HttpClient::Answer::DropFile() const {
    if (reply.IsError() || file.empty()) return;  // A failed one has none.
    std::error_code error;
    std::filesystem::remove(file, error);
}

void HttpClient::Cancel(RequestId id) {
    // Held from the search until the cancel is queued, so that the worker cannot add the answer in
    // between.
    std::unique_lock lock(m_mutex);
    const auto answer = std::ranges::find(m_answers, id, &Answer::id);
    if (answer == m_answers.end()) {
        m_toCancel.push_back(id);
        curl_multi_wakeup(m_multi.get());
        return;
    }
    const Answer taken = std::move(*answer);
    m_answers.erase(answer);
    lock.unlock();
    taken.DropFile();
}

std::optional<HttpClient::Answer> HttpClient::TakeAnswer(RequestId last) {
    const std::scoped_lock lock(m_mutex);
    // Answers lie in the order they finished, not by id: with 5 and 3 there and `last` 4, this
    // takes 3.
    const auto answer = std::ranges::find_if(m_answers, [last](const Answer& answer) { return answer.id <= last; });
    if (answer == m_answers.end()) return std::nullopt;
    std::optional<Answer> taken = std::move(*answer);
    m_answers.erase(answer);
    return taken;
}

void HttpClient::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        TakeOrders();
        int running = 0;
        curl_multi_perform(m_multi.get(), &running);
        CollectFinished();
        // Sleeps until a transfer has something to do or a wake-up comes. One sent since the
        // orders were taken still ends this poll, so no order waits for the time-out.
        curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
}

void HttpClient::TakeOrders() {
    // Both lists are taken under one lock, so a cancel is never seen ahead of its own start. The
    // slower work on files and handles follows without it.
    std::unique_lock lock(m_mutex);
    auto toStart = std::exchange(m_toStart, {});
    const auto toCancel = std::exchange(m_toCancel, {});
    lock.unlock();

    // Cancels first, with their files: a request that was sent after a cancel may be for the same file.
    for (const RequestId id : toCancel) m_transfers.erase(id);
    for (auto& [id, request] : toStart) {
        // Cancelled before it began: the erase above found nothing, and no file is made.
        if (std::ranges::find(toCancel, id) != toCancel.end()) continue;
        m_transfers[id] = std::make_unique<Transfer>(m_multi.get(), std::move(request));
    }
}

void HttpClient::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued)) {
        const auto finished = std::ranges::find(m_transfers, message->easy_handle,
                                                [](const auto& entry) { return entry.second->Handle(); });
        // Everything is taken out before the erase, which removes the handle and invalidates
        // `message`.
        Answer answer{finished->first, finished->second->Finish(message->data.result), finished->second->FilePath()};
        m_transfers.erase(finished);

        // Covers the check and the push together: either `Cancel` finds the answer, or this finds
        // the cancel. An id left in `m_toCancel` does no more in the next round, as its transfer
        // is gone.
        std::unique_lock lock(m_mutex);
        // Cancelled since the orders were taken: its file goes here, before the next orders can start another.
        if (std::ranges::find(m_toCancel, answer.id) == m_toCancel.end()) {
            m_answers.push_back(std::move(answer));
        } else {
            lock.unlock();
            answer.DropFile();
        }
    }
}

}  // namespace engine
