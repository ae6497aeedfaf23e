#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/core/guard.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ignored;  // A folder that cannot be made cannot be saved in either.
    std::filesystem::create_directories(folder, ignored);
    m_descriptor =
        open((folder + "/morvat.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (m_descriptor < 0 || flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const bool isHeld = errno == EWOULDBLOCK;
    close(std::exchange(m_descriptor, -1));
    if (isHeld) throw FatalError(fmt::format("Morvat is already running with the data folder {}", folder));
}

DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace engine
