#include "engine/storage/record_files.h"

#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/save_fault.h"

namespace engine::RecordFiles {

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
    // A disk can fail one read and serve the next. Where the name holds something other than a file, such as a folder,
    // there is no record.
    if (!bytes && FaultOf(error) != FileFault::kAbsent && !IsOfNetwork(error)) {
        LogWarning("Cannot read {} at the first try: {}", path, error.message());
        bytes = ReadFile(path, kMostBytes, error);
    }
    if (bytes) return bytes;
    const FileFault fault = FaultOf(error);
    if (fault == FileFault::kAbsent) return std::nullopt;

    LogError("Cannot read {}: {}", path, error.message());
    // The file may well be sound: what a fault of the moment keeps from being read may read at the next start, and
    // what the system refuses for good (no access, a failing disk, a link that loops) holds the player's progress as
    // much as ever. What this run would make in its place must not be saved over it, nor preferences that would then
    // be ahead of it. Where the refusal lasts, the player is told why, and can mend it.
    std::optional<UnreadableFile> unreadable;
    if (fault == FileFault::kLasting) unreadable = UnreadableFile{path, SaveFaultOf(error)};
    store.SaveNothingMore(std::move(unreadable));
    return std::nullopt;
}

void Write(const std::string& path, std::string_view bytes, std::function<void()> onSaved) {
    RunLocal<PrefsStore>().SetFile(path, bytes, std::move(onSaved));
}

}  // namespace engine::RecordFiles
