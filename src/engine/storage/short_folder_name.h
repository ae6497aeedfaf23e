#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The names under which SQLite reaches the files of a folder. SQLite refuses a database whose full name is longer
/// than about 500 bytes, far less than the system takes, and it expands each link in a name to the whole of it. A
/// folder with a longer name is held open, so that its files are reached by a short name through the process's
/// descriptors, and SQLite is given a file system that keeps that name as it is. The files stay where they are; a
/// folder of a usual length is named as it is.
class ShortFolderName {
public:
    /// `folder` without a slash at its end.
    explicit ShortFolderName(const std::string& folder);
    ~ShortFolderName();
    ShortFolderName(const ShortFolderName&) = delete;
    ShortFolderName& operator=(const ShortFolderName&) = delete;

    /// The name for SQLite of the file `name` in the folder.
    std::string Of(std::string_view name) const;
    /// The SQLite file system to open it with, given the one that the folder's usual name would take (null for the
    /// default).
    const char* Vfs(const char* usual) const;

private:
    std::string m_folder;
    /// Held open while the name is too long; -1 otherwise.
    int m_descriptor = -1;
};

}  // namespace engine
