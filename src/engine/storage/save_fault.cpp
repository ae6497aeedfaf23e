#include "engine/storage/save_fault.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>

namespace engine {

SaveFault SaveFaultOf(const std::error_code& error) {
    const auto is = [&error](std::initializer_list<int> values) {
        return std::ranges::find(values, error.value()) != values.end();
    };
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return SaveFault::kDiskError;
    }
    // A file larger than the process may write is a disk that is full for it.
    if (is({ENOSPC, EDQUOT, EFBIG})) return SaveFault::kNoRoom;
    if (is({EACCES, EPERM, EROFS})) return SaveFault::kNoAccess;
    if (is({ENOENT, ENOTDIR})) return SaveFault::kGone;
    return SaveFault::kDiskError;
}

}  // namespace engine
