/*
 * Replaces files and then flushes them on one worker thread, so that a write costs its caller no
 * more than a push under the mutex. Work takes the whole queue, replaces its files with the lock
 * released, and flushes only while nothing is queued. A file moves from m_queued through
 * m_unsynced to m_placed, or ends in m_failed at either step. Each step signals m_done, on which
 * AwaitPlaced and Flush wait.
 */
#include "engine/storage/save_writer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/files.h"

namespace engine {

// The thread starts here and may use the other members at once, so m_worker has to stay the last
// one declared.
SaveWriter::SaveWriter() : m_worker([this](const std::stop_token& stop) { Work(stop); }) {}

SaveWriter::~SaveWriter() {
    m_worker.request_stop();
    m_worker.join();
}

void SaveWriter::Write(std::string path, std::string bytes, std::uint64_t unit) {
    {
        const std::scoped_lock lock(m_mutex);
        m_queued.push_back({std::move(path), std::move(bytes), unit});
    }
    m_wake.notify_one();
}

std::vector<SaveWriter::Placed> SaveWriter::TakePlaced() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_placed, {});
}

std::vector<SaveWriter::Failed> SaveWriter::TakeFailed() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_failed, {});
}

void SaveWriter::AwaitPlaced() {
    std::unique_lock lock(m_mutex);
    // A batch leaves m_queued before its files are replaced, so an empty queue alone does not mean
    // that the work is done.
    m_done.wait(lock, [this] { return m_queued.empty() && !m_isPlacing; });
}

void SaveWriter::Flush() {
    std::unique_lock lock(m_mutex);
    // A file that failed counts as finished here too; TakeFailed tells of it.
    m_done.wait(lock, [this] { return m_queued.empty() && !m_isPlacing && m_unsynced.empty() && !m_isSyncing; });
}

void SaveWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (true) {
        // A stop waits for what was written before it.
        m_wake.wait(lock, stop, [this] { return !m_queued.empty() || !m_unsynced.empty(); });
        if (!m_queued.empty()) {
            const std::vector<File> files = std::exchange(m_queued, {});
            m_isPlacing = true;
            lock.unlock();
            std::vector<Placed> placed;
            std::vector<Failed> failed;
            for (const File& file : files) {
                std::error_code error;
                if (ReplaceFile(file.path, file.bytes, error)) {
                    placed.push_back({file.path, file.unit});
                } else {
                    failed.push_back({file.path, file.unit, error});
                }
            }
            lock.lock();
            std::ranges::move(placed, std::back_inserter(m_unsynced));
            std::ranges::move(failed, std::back_inserter(m_failed));
            m_isPlacing = false;
            m_done.notify_all();
            // Files queued meanwhile are replaced before the next flush begins.
            continue;
        }
        // With both lists empty, only a stop gets past the wait.
        if (m_unsynced.empty()) break;
        // One file at a time, so that a file written meanwhile waits for one flush at most; the flush serves every
        // replacement of it so far. Only then is it placed: its saved copy must stay until then, since a power cut
        // could still cost the new file.
        const std::string path = m_unsynced.front().path;
        // With a, b, a waiting, b stays and both entries of a move to the back, each keeping its
        // unit.
        const auto others = std::stable_partition(m_unsynced.begin(), m_unsynced.end(),
                                                  [&path](const Placed& file) { return file.path != path; });
        std::vector<Placed> flushed(std::make_move_iterator(others), std::make_move_iterator(m_unsynced.end()));
        m_unsynced.erase(others, m_unsynced.end());
        m_isSyncing = true;
        lock.unlock();
        std::error_code error;
        const bool isSynced = SyncFile(path, error);
        lock.lock();
        if (isSynced) {
            std::ranges::move(flushed, std::back_inserter(m_placed));
        } else {
            for (const Placed& file : flushed) m_failed.push_back({file.path, file.unit, error});
        }
        m_isSyncing = false;
        m_done.notify_all();
    }
    m_done.notify_all();
}

}  // namespace engine
