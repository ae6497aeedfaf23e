/*
 * Passes each call on to the run's PrefsStore, which holds every value as text; integers are
 * converted on the way in and out.
 */
#include "engine/storage/prefs.h"

#include "engine/core/run_local.h"
#include "engine/core/text.h"
#include "engine/storage/prefs_store.h"

namespace engine::Prefs {

std::optional<std::string> Find(std::string_view key) {
    const std::string* value = RunLocal<PrefsStore>().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

int GetInt(std::string_view key, int fallback) {
    const std::string* value = RunLocal<PrefsStore>().Find(key);
    // A missing key and a text that is no integer both end in the fallback.
    return value ? ParseInt(*value).value_or(fallback) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    // The fallback stands in only for a missing key; a stored empty text is returned as it is.
    return Find(key).value_or(std::string(fallback));
}

// Storing 3 keeps the text "3", which GetString() returns too.
void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void SetString(std::string_view key, std::string_view value) {
    RunLocal<PrefsStore>().Set(std::string(key), std::string(value));
}

void DeleteAll() { RunLocal<PrefsStore>().Clear(); }

bool IsSaving() { return RunLocal<PrefsStore>().IsSaving(); }

std::optional<UnreadableFile> Unreadable() { return RunLocal<PrefsStore>().Unreadable(); }

std::optional<FailingSaves> Failing() { return RunLocal<PrefsStore>().Failing(); }

}  // namespace engine::Prefs
