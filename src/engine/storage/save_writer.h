#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Writes records on a thread of its own, so that waiting for the disk never costs a frame. Each file is replaced
/// in one step as `WriteFileAtomically` does, and of several writes of one path the last one asked for is what
/// lands. Its functions are the main thread's; destroying it finishes every write first. The run's is
/// `RunLocal<SaveWriter>()`.
class SaveWriter {
public:
    SaveWriter();
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// `onWritten` runs on the writer's thread once the file is in place.
    void Write(std::string path, std::string bytes, std::function<void()> onWritten = {});
    /// Returns when every write asked for so far has landed or failed.
    void Flush();

private:
    struct Order {
        std::string path;
        std::string bytes;
        std::function<void()> onWritten;
    };

    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::vector<Order> m_orders;
    bool m_isWriting = false;

    std::jthread m_worker;
};

}  // namespace engine
