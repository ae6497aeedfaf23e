#pragma once

#include <map>
#include <memory>
#include <mutex>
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
    };
    using Answers = std::vector<Answer>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Start(RequestId id, WebRequest request);
    /// Drops the transfer, with the file that it was filling; it is never answered. One that was over before is
    /// answered as it ended.
    void Cancel(RequestId id);
    /// In the order in which they came.
    Answers TakeAnswers();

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
    std::vector<RequestId> m_toCancel;
    Answers m_answers;

    std::jthread m_worker;
};

}  // namespace engine
