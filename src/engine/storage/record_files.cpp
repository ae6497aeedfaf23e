#include "engine/storage/record_files.h"

#include <utility>

#include "engine/core/files.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs_store.h"

namespace engine::RecordFiles {

// Asking the store first also finishes a save that a kill cut short, before the first file is read.
bool Exists(const std::string& path) { return RunLocal<PrefsStore>().FindFile(path) || FileExists(path); }

std::optional<std::string> Read(const std::string& path) {
    if (const std::string* saved = RunLocal<PrefsStore>().FindFile(path)) return *saved;
    return ReadFile(path, kMostBytes);
}

void Write(const std::string& path, std::string_view bytes, std::function<void()> onSaved) {
    RunLocal<PrefsStore>().SetFile(path, bytes, std::move(onSaved));
}

}  // namespace engine::RecordFiles
