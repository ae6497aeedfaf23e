/*
 * Reads whole files and puts new contents in place by way of a temporary file that is renamed over
 * the target. `WriteFileAtomically` and `ReplaceFile` share `Replace` and differ in whether the
 * bytes are flushed to the disk before the rename. Files are opened in `CreateFile` and
 * `OpenToRead`, which examine the opened descriptor instead of the name, so the entry checked is
 * the entry used. Failures travel as `errno` values inside error codes, which `FaultOf` sorts by
 * what a caller can conclude from them.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code WriteAndFlush(const std::string& path, std::string_view bytes, bool isSynced) {
    const File file = CreateFile(path);
    // Empty content skips `fwrite`, which would return 0 for it just as for a failure. `fflush`
    // has to come before `fdatasync`, which knows nothing of bytes still in the stream's buffer.
    // The chain stops at the first failing step, so `errno` is that step's.
    const bool isWritten = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0 && (!isSynced || fdatasync(fileno(file.get())) == 0);
    return {isWritten ? 0 : errno, std::generic_category()};
}

bool Replace(const std::string& path, std::string_view bytes, bool isSynced, std::error_code& error) {
    // Beside the target, so that the rename stays within one file system and can replace the old
    // file in one step.
    const std::string temporary = path + ".tmp";
    error = WriteAndFlush(temporary, bytes, isSynced);
    if (!error) fs::rename(temporary, path, error);
    if (!error) return true;

    LogError("Cannot write {}: {}", path, error.message());
    // A code of its own, so that the clean-up does not overwrite the reason that the caller gets
    // in `error`.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

}  // namespace

File CreateFile(const std::string& path) {
    std::error_code ignored;  // Opening the file reports it.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // Only a plain file of its own is written: a pipe under the name would hold the write until something reads it,
    // and a link would take the bytes elsewhere. Either fails here, and removing the temporary file frees the name.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // Once `fdopen` succeeds the stream owns the descriptor; until then it has to be closed by
    // hand, as below.
    File file(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(descriptor, "wb") : nullptr);
    if (!file) {
        // Kept across `close`, which may change `errno`, because `WriteAndFlush` reads it after a
        // null return. An entry of the wrong kind made no call fail, so it is given EINVAL.
        const int error = S_ISREG(status.st_mode) ? errno : EINVAL;
        close(descriptor);
        errno = error;
    }
    return file;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path, std::uintmax_t mostBytes) {
    std::error_code ignored;
    return ReadFile(path, mostBytes, ignored);
}

std::optional<std::string> ReadFile(const std::string& path, std::uintmax_t mostBytes, std::error_code& error) {
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > mostBytes) error = std::make_error_code(std::errc::file_too_large);
    const File file = error ? nullptr : OpenToRead(path, error);
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    if (ReadFully(file.get(), bytes, error) == size) return bytes;
    // Cut short since its size was taken.
    if (!error) error = std::make_error_code(std::errc::io_error);
    return std::nullopt;
}

File OpenToRead(const std::string& path, std::error_code& error) {
    error.clear();
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        error = {errno, std::generic_category()};
        return nullptr;
    }
    // A failed fstat leaves the mode 0.
    struct stat status {};
    File file(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(descriptor, "rb") : nullptr);
    if (file) return file;
    // In these two cases `fstat` or `fdopen` failed and left its reason in `errno`. With any other
    // mode both the open and `fstat` succeeded, so the error has to be made up from the kind of
    // entry.
    if (status.st_mode == 0 || S_ISREG(status.st_mode)) {
        error = {errno, std::generic_category()};
    } else {
        error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
    }
    close(descriptor);
    return nullptr;
}

std::size_t ReadFully(std::FILE* file, std::span<char> buffer, std::error_code& error) {
    error.clear();
    // Reading goes past the stream's buffer, so bytes that an earlier stdio read had buffered from
    // `file` would be missed.
    const int descriptor = fileno(file);
    std::size_t done = 0;
    for (int interruptions = 0; done < buffer.size();) {
        const ssize_t count = read(descriptor, buffer.data() + done, buffer.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
            interruptions = 0;
        } else if (count == 0) {
            break;
        } else if (errno != EINTR || ++interruptions == kMostInterruptions) {
            error = {errno, std::generic_category()};
            break;
        }
    }
    return done;
}

bool IsErrno(const std::error_code& error, std::initializer_list<int> values) {
    // Both categories carry `errno` values here: this code builds generic ones, while
    // `std::filesystem` may report in the system's.
    const bool isErrno = error.category() == std::generic_category() || error.category() == std::system_category();
    return isErrno && std::ranges::find(values, error.value()) != values.end();
}

// Ask this after a failure only, as a cleared code is in no list and comes out as `kLasting`. So
// does the `file_too_large` of `ReadFile`.
FileFault FaultOf(const std::error_code& error) {
    if (IsErrno(error, {ENOENT, ENOTDIR, EISDIR, ENOTSUP})) return FileFault::kAbsent;
    if (IsOfNetwork(error) || IsErrno(error, {EMFILE, ENFILE, ENOMEM, EAGAIN, EINTR})) return FileFault::kPassing;
    return FileFault::kLasting;
}

bool IsOfNetwork(const std::error_code& error) {
    return IsErrno(error, {ESTALE, ETIMEDOUT, ENOTCONN, EHOSTDOWN, EHOSTUNREACH, ECONNRESET, ENOLINK});
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    return Replace(path, bytes, true, ignored);
}

bool MoveFileAtomically(const std::string& file, const std::string& path) {
    // A missing `file` passes this step, and the rename then reports it.
    if (!SyncFile(file)) return false;
    std::error_code error;
    fs::rename(file, path, error);
    if (error) LogError("Cannot write {}: {}", path, error.message());
    return !error;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    return ReplaceFile(path, bytes, ignored);
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::error_code& error) {
    return Replace(path, bytes, false, error);
}

bool SyncFile(const std::string& path) {
    std::error_code ignored;
    return SyncFile(path, ignored);
}

bool SyncFile(const std::string& path, std::error_code& error) {
    const File file = OpenToRead(path, error);
    // Other callers of `OpenToRead` treat a missing file as a failure; here the code is cleared so
    // that it agrees with the true result.
    if (error == std::errc::no_such_file_or_directory) {
        error.clear();
        return true;
    }
    if (file && fdatasync(fileno(file.get())) == 0) return true;
    if (file) error = {errno, std::generic_category()};
    LogError("Cannot flush {}: {}", path, error.message());
    return false;
}

bool SetFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // A rename would replace a file already under the name, so a free one is sought: "a.damaged",
    // then "a.damaged2", "a.damaged3".
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        LogError("Cannot set {} aside: {}", path, error.message());
        return false;
    }
    LogWarning("{} is damaged and was set aside as {}", path, aside);
    return true;
}

}  // namespace engine
