#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// What the game makes in the folder is the player's alone: another user who could write there could plant links and
/// pipes under the names it saves to. A umask that takes the player's own access away would leave a folder that even
/// the game cannot use, so the player's bits are never masked either.
constexpr mode_t kPrivate = S_IRWXG | S_IRWXO;

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : m_umask(umask(kPrivate)) {
    std::error_code ignored;  // A folder that cannot be made cannot be saved in either.
    std::filesystem::create_directories(folder, ignored);
    // A link or a pipe under its name is no lock file of ours, and is neither followed nor waited for. Some network
    // file systems lock only a file opened for writing; elsewhere one left by another user, which this one may only
    // read, serves as well.
    const std::string path = folder + "/morvat.lock";
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    m_descriptor = open(path.c_str(), O_RDWR | kFlags, 0644);
    if (m_descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        m_descriptor = open(path.c_str(), O_RDONLY | kFlags, 0644);
    }
    if (m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    const bool isHeldElsewhere = m_descriptor >= 0 && error == EWOULDBLOCK;
    if (m_descriptor >= 0) close(std::exchange(m_descriptor, -1));
    if (isHeldElsewhere) {
        umask(m_umask);  // The destructor does not run for a constructor that throws.
        throw FatalError(fmt::format("Morvat is already running with the data folder {}", folder),
                         fmt::format("Morvat 已在运行，正在使用数据文件夹 {}。", folder));
    }
    LogWarning("Cannot hold {}: {}; another copy of the game could save over this one's steps", path,
               std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
    umask(m_umask);
}

}  // namespace engine
