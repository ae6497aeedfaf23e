#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/save_fault.h"

/// The stored preferences: integers and texts by key, which survive a restart. Main thread only.
///
/// Reads come from memory and see every write at once. A write reaches the data folder with the rest of its frame, as
/// one unit (save_unit.h), and at once outside a frame. A write that cannot be saved is logged, holds in memory and
/// goes with the next one that can; a damaged store is set aside and the game starts with defaults.
namespace engine::Prefs {

/// The stored value as text; an integer is its decimal digits.
std::optional<std::string> Find(std::string_view key);

/// `fallback` when the key is missing or does not hold an integer.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

void DeleteAll();

/// Whether what this run stores can still reach the data folder, for the next start to find. False where the store
/// cannot be written at all, and once a fault has made the run give up saving; a write that fails for now, as on a
/// full disk, leaves it true.
bool IsSaving();
/// Where `IsSaving` is false because a saved file cannot be read for good, that file and why.
std::optional<UnreadableFile> Unreadable();

/// Saves that fail for now while the run goes on trying them, as on a full disk: from a save that fails to one that
/// succeeds. What they held is kept in memory and goes with the next save that succeeds. None where the run saves
/// nothing at all.
std::optional<FailingSaves> Failing();

}  // namespace engine::Prefs
