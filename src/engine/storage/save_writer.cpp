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

void SaveWriter::Write(std::string path, std::string bytes, std::function<void()> onWritten) {
    {
        const std::scoped_lock lock(m_mutex);
        const auto same = std::ranges::find(m_orders, path, &Order::path);
        Order order{std::move(path), std::move(bytes), std::move(onWritten)};
        if (same == m_orders.end()) {
            m_orders.push_back(std::move(order));
        } else {
            *same = std::move(order);
        }
    }
    m_wake.notify_one();
}

void SaveWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_orders.empty() && !m_isWriting; });
}

void SaveWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (true) {
        // A stop waits for what was asked before it.
        m_wake.wait(lock, stop, [this] { return !m_orders.empty(); });
        if (m_orders.empty()) break;
        std::vector<Order> orders = std::exchange(m_orders, {});
        m_isWriting = true;
        lock.unlock();
        for (Order& order : orders) {
            if (WriteFileAtomically(order.path, order.bytes) && order.onWritten) order.onWritten();
        }
        lock.lock();
        m_isWriting = false;
        m_done.notify_all();
    }
    m_done.notify_all();
}

}  // namespace engine
