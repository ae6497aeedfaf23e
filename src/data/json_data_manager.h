#pragma once

#include <optional>
#include <string_view>

#include "framework/singleton.h"

namespace proDrav {

/// Maps a save record to and from its JSON file in the persistent data folder. `Record` is one of save_records.h.
class JsonDataManager final : public Singleton<JsonDataManager> {
public:
    /// Saves the file whole, in one unit with the stored preferences (engine/storage/save_unit.h); readers see it
    /// at once. "SaveDataPath:" and the path are logged when the unit is committed; when that fails, the old file
    /// stays and the failure is logged instead.
    template <class Record>
    void SaveByJson(const Record& data, std::string_view name) const;

    /// None when there is no such file. A file that does not read as a record, or is far too large for one, is set
    /// aside and counts as missing. One that the system refuses counts as missing too, but stays as it is, and the
    /// run saves nothing more (engine/storage/record_files.h).
    template <class Record>
    std::optional<Record> ReadJsonData(std::string_view name) const;
};

}  // namespace proDrav
