/*
 * Makes a uniquely named folder below the system's temporary one and deletes it with the object.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

namespace support {

TempDir::TempDir() : m_path(std::filesystem::temp_directory_path() / "morvat-test-XXXXXX") {
    // mkdtemp writes the final name over the six X in m_path itself, so the path holds from here
    // on.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
    std::string path = m_path + "/" + std::string(name);
    if (!engine::WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace support
