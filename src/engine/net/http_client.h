#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/web_request.h"

namespace engine {

/// Carries a run's HTTP transfers on a thread of its own, so that neither a handshake nor a large download ever
/// costs a frame. Its functions are the main thread's. Destroying it drops what is under way, without waiting.
class HttpClient {
public:
    struct Answer {
        RequestId id;
        WebReply reply;
        /// The request's: where a whole body is, when the reply is no error.
        std::string file;

        /// Removes the whole body's file, for an answer that nobody takes.
        void DropFile() const;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Start(RequestId id, WebRequest request);
    /// Drops the request, which is never answered, with its file: the file is gone when this returns, or goes before
    /// any request that starts later begins to write, so that a request for the same file has it to itself.
    void Cancel(RequestId id);
    /// The first to have come of those up to `last`.
    std::optional<Answer> TakeAnswer(RequestId last);

private:
    class Transfer;
    struct MultiCleanup {
        void operator()(void* multi) const;
    };

    void Work(const std::stop_token& stop);
    void TakeOrders();
    void CollectFinished();

    std::unique_ptr<void, MultiCleanup> m_multi;
    /// The worker's alone.
    std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;

    std::mutex m_mutex;
    std::vector<std::pair<RequestId, WebRequest>> m_toStart;
    /// A transfer that ends while its cancel waits here is not answered.
    std::vector<RequestId> m_toCancel;
    std::vector<Answer> m_answers;

    std::jthread m_worker;
};

}  // namespace engine
