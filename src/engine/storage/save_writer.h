#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

/// Replaces saved record files on a thread of its own, in the order they were given, and waits there until the disk
/// has them, so that neither costs a frame. Each file is replaced in one step, so a kill leaves the old one or the new
/// one. Its functions are the main thread's; destroying it finishes the work first. `PrefsStore` owns the run's.
class SaveWriter {
public:
    /// A file that was replaced, with the number it was given.
    struct Placed {
        std::string path;
        std::uint64_t unit;
    };
    /// A file that could not be replaced, or not flushed once it was, and why.
    struct Failed {
        std::string path;
        std::uint64_t unit;
        std::error_code error;
    };

    SaveWriter();
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Write(std::string path, std::string bytes, std::uint64_t unit);
    /// The files replaced and on the disk since the last call. One that could not be replaced is logged, and the old
    /// file stays; one that could not be flushed is logged, and is never given here.
    std::vector<Placed> TakePlaced();
    /// The files that could not be replaced or flushed since the last call; any of them may be written again.
    std::vector<Failed> TakeFailed();
    /// Returns when every file written so far is replaced.
    void AwaitPlaced();
    /// Returns when every file written so far is on the disk.
    void Flush();

private:
    struct File {
        std::string path;
        std::string bytes;
        std::uint64_t unit;
    };

    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::vector<File> m_queued;
    std::vector<Placed> m_placed;
    std::vector<Failed> m_failed;
    bool m_isPlacing = false;
    /// The files replaced but not yet known to be on the disk, in their order.
    std::vector<Placed> m_unsynced;
    bool m_isSyncing = false;

    std::jthread m_worker;
};

}  // namespace engine
