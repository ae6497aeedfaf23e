#include "engine/storage/save_fault.h"

#include <cerrno>

#include "engine/core/files.h"

namespace engine {

SaveFault SaveFaultOf(const std::error_code& error) {
    // A file larger than the process may write is a disk that is full for it.
    if (IsErrno(error, {ENOSPC, EDQUOT, EFBIG})) return SaveFault::kNoRoom;
    if (IsErrno(error, {EACCES, EPERM, EROFS})) return SaveFault::kNoAccess;
    if (IsErrno(error, {ENOENT, ENOTDIR})) return SaveFault::kGone;
    return SaveFault::kDiskError;
}

}  // namespace engine
