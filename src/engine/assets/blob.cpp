/*
 * Puts an owner behind a view, either a private read-only mapping of a file or a string on the
 * heap.
 */
#include "engine/assets/blob.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::optional<Blob> Blob::Map(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    const bool isFile = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file skips it and becomes an empty blob below.
    void* memory = isFile && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    close(file);

    if (memory == MAP_FAILED) return isFile && size == 0 ? std::optional(Blob()) : std::nullopt;
    const auto unmap = [size](void* mapped) { munmap(mapped, size); };
    return Blob(std::shared_ptr<void>(memory, unmap), {static_cast<const char*>(memory), size});
}

Blob::Blob(std::string bytes) {
    // Moved to its final place before the view is taken, since moving a short string can move its
    // characters.
    const auto held = std::make_shared<const std::string>(std::move(bytes));
    m_owner = held;
    m_view = *held;
}

}  // namespace engine
