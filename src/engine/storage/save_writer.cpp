#include "engine/storage/save_writer.h"

#include <algorithm>
#include <utility>

#include "engine/core/files.h"

namespace engine {

SaveWriter::SaveWriter() : m_worker([this](const std::stop_token& stop) { Work(stop); }) {}

SaveWriter::~SaveWriter() {
    m_worker.request_stop();
    m_worker.join();
}

bool SaveWriter::Write(const std::string& path, std::string_view bytes) {
    if (!ReplaceFile(path, bytes)) return false;
    {
        const std::scoped_lock lock(m_mutex);
        if (std::ranges::find(m_unsynced, path) == m_unsynced.end()) m_unsynced.push_back(path);
    }
    m_wake.notify_one();
    return true;
}

void SaveWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_unsynced.empty() && !m_isSyncing; });
}

void SaveWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (true) {
        // A stop waits for what was written before it.
        m_wake.wait(lock, stop, [this] { return !m_unsynced.empty(); });
        if (m_unsynced.empty()) break;
        const std::vector<std::string> paths = std::exchange(m_unsynced, {});
        m_isSyncing = true;
        lock.unlock();
        // A file replaced again meanwhile is synced as it is now, and once more for the later write.
        for (const std::string& path : paths) SyncFile(path);
        lock.lock();
        m_isSyncing = false;
        m_done.notify_all();
    }
    m_done.notify_all();
}

}  // namespace engine
