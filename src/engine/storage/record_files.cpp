#include "engine/storage/record_files.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs_store.h"

namespace engine::RecordFiles {
namespace {

/// A folder on a network that does not answer now, and may later. Each try waits for the network's own time-out.
bool IsOfNetwork(const std::error_code& error) {
    return IsErrno(error, {ESTALE, ETIMEDOUT, ENOTCONN, EHOSTDOWN, EHOSTUNREACH, ECONNRESET, ENOLINK});
}

/// A fault that passes and says nothing of the file: the process short of descriptors or memory, a call cut short,
/// or a folder on a network.
bool IsPassing(const std::error_code& error) {
    return IsWantOfMeans(error) || IsOfNetwork(error) || IsErrno(error, {EAGAIN, EINTR});
}

}  // namespace

// Asking the store first also finishes a save that a kill cut short, before the first file is read.
bool Exists(const std::string& path) {
    if (RunLocal<PrefsStore>().FindFile(path)) return true;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A file that cannot even be looked at may well hold a record; reading it tells.
    return std::filesystem::is_regular_file(status) ||
           (error && status.type() != std::filesystem::file_type::not_found);
}

std::optional<std::string> Read(const std::string& path) {
    PrefsStore& store = RunLocal<PrefsStore>();
    if (const std::string* saved = store.FindFile(path)) return *saved;
    std::error_code error;
    std::optional<std::string> bytes = ReadFile(path, kMostBytes, error);
    if (error == std::errc::file_too_large) return std::string();
    // Where the name holds something other than a file, such as a folder, there is no record either.
    const auto isAbsent = [&error] {
        return error == std::errc::no_such_file_or_directory || error == std::errc::is_a_directory ||
               error == std::errc::not_supported;
    };
    // A disk can fail one read and serve the next.
    if (!bytes && !isAbsent() && !IsOfNetwork(error)) {
        LogWarning("Cannot read {} at the first try: {}", path, error.message());
        bytes = ReadFile(path, kMostBytes, error);
    }
    if (bytes || isAbsent()) return bytes;

    LogError("Cannot read {}: {}", path, error.message());
    if (!IsPassing(error)) {
        // What the system refuses twice for good (no access, a failing disk, a link that loops) reads as damaged: the
        // file is set aside, where it can still be rescued, rather than hold back the saves of every later run.
        return std::string();
    }
    // The file may well be sound and readable at the next start. What this run would make in its place must not be
    // saved over it, nor preferences that would then be ahead of it.
    store.SaveNothingMore();
    return std::nullopt;
}

void Write(const std::string& path, std::string_view bytes, std::function<void()> onSaved) {
    RunLocal<PrefsStore>().SetFile(path, bytes, std::move(onSaved));
}

}  // namespace engine::RecordFiles
