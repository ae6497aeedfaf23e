#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/user_account.h"

namespace engine {
namespace {

/// What the game makes in the folder is the player's alone: another user who could write there could plant links and
/// pipes under the names it saves to. A umask that takes the player's own access away would leave a folder that even
/// the game cannot use, so the player's bits are never masked either.
constexpr mode_t kPrivate = S_IRWXG | S_IRWXO;

std::string UserName(uid_t user) {
    const std::optional<UserAccount> account = FindUserAccount(user);
    return account ? account->name : std::to_string(user);
}

/// Root reads and replaces any file, and what it saves is root's alone: run on another user's folder, as a `sudo`
/// that keeps the home does, it would leave records that the owner's next run cannot read. So root plays only in a
/// folder of its own, or in one that it makes where root owns the nearest folder that exists, and only where no folder
/// on the way up from there is another user's: a folder of root's in another user's home, as an older build run as
/// root made there, is one that the owner's runs cannot even enter, and that the owner may move away or replace.
/// Another user plays in a folder that is not its own, as on a mount that shows another owner or in a folder that a
/// group shares: it saves where it may write and nothing where it may not, and a record of its own there that the owner
/// cannot read holds the owner's saves back rather than being replaced (see `RecordFiles::Read`).
void RequireNoOtherUsersFolder(const std::string& folder) {
    if (geteuid() != 0) return;
    std::filesystem::path existing = std::filesystem::absolute(folder);
    bool isTheFolder = true;
    struct stat status {};
    while (stat(existing.c_str(), &status) != 0) {
        // Where something else keeps the folder from being reached, it cannot be saved in either.
        if (errno != ENOENT || existing == existing.root_path()) return;
        existing = existing.parent_path();
        isTheFolder = false;
    }
    // The first folder on the way up that is not root's.
    std::filesystem::path owned = existing.lexically_normal();
    bool isWithin = false;
    while (status.st_uid == 0) {
        if (owned == owned.root_path()) return;
        owned = owned.parent_path();
        if (stat(owned.c_str(), &status) != 0) return;
        isWithin = true;
    }
    const std::string owner = UserName(status.st_uid);
    std::string where;
    std::string whereForPlayer;
    if (isWithin) {
        where = fmt::format("The data folder {} lies in {}, which belongs", folder, owned.string());
        whereForPlayer = fmt::format("数据文件夹 {} 位于用户 {} 的文件夹 {} 中", folder, owner, owned.string());
    } else if (isTheFolder) {
        where = fmt::format("The data folder {} belongs", folder);
        whereForPlayer = fmt::format("数据文件夹 {} 属于用户 {}", folder, owner);
    } else {
        where = fmt::format("The data folder {} would be made in {}, which belongs", folder, existing.string());
        whereForPlayer = fmt::format("数据文件夹 {} 将建在用户 {} 的文件夹 {} 中", folder, owner, existing.string());
    }
    throw FatalError(fmt::format("{} to the user {}, who could not read what root saves there; run the game as {}, or "
                                 "set MORVAT_DATA_DIR to a folder of root's",
                                 where, owner, owner),
                     fmt::format("{}，以 root 身份保存的进度该用户将无法读取。请以用户 {} 运行游戏，或用 "
                                 "MORVAT_DATA_DIR 指定 root 自己的文件夹。",
                                 whereForPlayer, owner));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : m_umask(umask(kPrivate)) {
    try {
        RequireNoOtherUsersFolder(folder);
    } catch (const FatalError&) {
        umask(m_umask);  // The destructor does not run for a constructor that throws.
        throw;
    }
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
