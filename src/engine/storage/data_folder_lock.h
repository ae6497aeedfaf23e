#pragma once

#include <sys/types.h>

#include <string>

namespace engine {

/// Holds the data folder for one game at a time. A second copy started on the same folder, as a double click does,
/// would save over the first one's steps with its own older values; it ends instead, with `FatalError`. The lock goes
/// with the process, however it ends. A folder that cannot be held (read-only, or on a file system without locks)
/// is played in all the same, with a warning. A run as root refuses, with `FatalError`, a folder that another user
/// owns or that would be made in one, whose owner could not read what root saves there. Made once by the program,
/// before its run: while it lives, what the process makes, in the folder or elsewhere, is for the player alone (folders
/// 0700, files 0600), whatever the umask it was started with. A folder that already exists keeps its mode.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    /// The one the process was started with, which it gets back.
    mode_t m_umask;
    int m_descriptor = -1;
};

}  // namespace engine
