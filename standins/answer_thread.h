#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace standins {

/// A thread on which a stand-in gives its answers, in order, as the real platform would. Ending it finishes the
/// answer under way and drops the rest.
class AnswerThread {
public:
    AnswerThread() = default;
    AnswerThread(const AnswerThread&) = delete;
    AnswerThread& operator=(const AnswerThread&) = delete;
    ~AnswerThread() { Stop(); }

    void Post(std::function<void()> answer) {
        const std::scoped_lock lock(m_mutex);
        if (m_isStopping) return;
        if (!m_thread.joinable()) m_thread = std::thread([this] { Work(); });
        m_answers.push_back(std::move(answer));
        ++m_unfinished;
        m_changed.notify_all();
    }

    /// Returns when every answer has been given, those that the answers post included.
    void Settle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_unfinished == 0 || m_isStopping; });
    }

    void Stop() {
        {
            const std::scoped_lock lock(m_mutex);
            m_isStopping = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable()) m_thread.join();
    }

private:
    void Work() {
        while (const std::function<void()> answer = Next()) {
            answer();
            const std::scoped_lock lock(m_mutex);
            --m_unfinished;
            m_changed.notify_all();
        }
    }

    std::function<void()> Next() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_answers.empty() || m_isStopping; });
        if (m_isStopping) return nullptr;
        std::function<void()> answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_answers;
    int m_unfinished = 0;
    bool m_isStopping = false;
    std::thread m_thread;
};

}  // namespace standins
