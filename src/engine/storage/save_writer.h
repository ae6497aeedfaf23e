#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// Writes records so that waiting for the disk never costs a frame. `Write` replaces the file in one step before it
/// returns, so that it is there for every reader and outlives a kill of the process; a thread of its own then waits
/// until the bytes are on the disk. Its functions are the main thread's; destroying it waits for the disk first.
/// The run's is `RunLocal<SaveWriter>()`.
class SaveWriter {
public:
    SaveWriter();
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// False, with a log line, when the file could not be replaced; the old one then stays.
    bool Write(const std::string& path, std::string_view bytes);
    /// Returns when every file written so far is on the disk.
    void Flush();

private:
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    /// The files written since the thread last looked, each once.
    std::vector<std::string> m_unsynced;
    bool m_isSyncing = false;

    std::jthread m_worker;
};

}  // namespace engine
