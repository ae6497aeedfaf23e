#pragma once

#include <string>
#include <string_view>

namespace support {

/// A fresh folder that is removed, with all in it, when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    /// Writes a file below the folder and returns its full path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

}  // namespace support
