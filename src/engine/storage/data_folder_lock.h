#pragma once

#include <string>

namespace engine {

/// Holds the data folder for one game at a time. A second copy started on the same folder, as a double click does,
/// would save over the first one's steps with its own older values; it ends instead, with `FatalError`. The lock goes
/// with the process, however it ends. A folder where no lock file can be made (read-only) is not held: nothing is
/// saved there anyway. Made once by the program, before its run.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace engine
