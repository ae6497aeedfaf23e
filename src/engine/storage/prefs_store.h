#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_fault.h"
#include "engine/storage/save_writer.h"
#include "engine/storage/short_folder_name.h"

namespace SQLite {
class Database;
}

namespace engine {

/// What stands behind `Prefs` and `RecordFiles`: a map in memory, mirrored in an SQLite file with a write-ahead log,
/// and the record files saved with it. One per run, main thread only.
///
/// Every change is seen in memory at once. While a `SaveUnit` is open the changes gather, and when it ends they are
/// committed as one: a single transaction writes the changed preferences and, into a table of its own, the whole
/// bytes of every record file of the unit; only then does the save writer replace the files, on its own thread. A
/// kill before the transaction ends leaves none of the unit, which the database drops by itself, and a kill after it
/// leaves the files in the table, which the next start puts in place before anything is read. Outside a unit every
/// change is a unit of its own, whose files are in place when it returns.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::string* Find(std::string_view key) const;
    void Set(const std::string& key, const std::string& value);
    void Clear();

    /// The bytes of a record file that were saved but may not be in place yet; null when the file itself is current.
    const std::string* FindFile(const std::string& path) const;
    /// Takes the new bytes of a record file, which replace it when the unit is committed; `onSaved` runs once that
    /// commit has succeeded. Only a record file directly in the data folder is saved (see `RecordFiles`); any other is
    /// refused with a log line.
    void SetFile(const std::string& path, std::string_view bytes, std::function<void()> onSaved = {});

    /// Saves nothing from now on in this run, for a saved file that could not be read: no unit may reach the disk
    /// without it. Logged. `unreadable` names the file where it cannot be read for good.
    void SaveNothingMore(std::optional<UnreadableFile> unreadable = std::nullopt);
    /// Whether what the run changes can still reach the data folder: false from a start that could not open the
    /// store for writing, and from `SaveNothingMore` on. A commit that fails, as on a full disk, leaves it true,
    /// since its changes go with the next one.
    bool IsSaving() const { return m_database != nullptr; }
    /// The saved file that keeps the run from saving, where one could not be read for good.
    const std::optional<UnreadableFile>& Unreadable() const { return m_unreadable; }

    /// Saves that fail while the run goes on trying them: since a commit failed, until one succeeds, and while a
    /// committed record file could not be replaced, until it is. None while saves succeed, and where the run saves
    /// nothing.
    std::optional<FailingSaves> Failing() const;

    /// Writes what has changed since the last commit, as one unit. When that fails it is logged, and the changes
    /// hold in memory and go with the next unit that is saved.
    void Commit();

private:
    /// `Retry` is a refusal that may pass.
    enum class Opening { Done, Damaged, Refused, Retry };
    /// Record files by path.
    using Files = std::map<std::string, std::string, std::less<>>;
    struct Unplaced {
        std::string bytes;
        std::uint64_t unit;
    };

    Opening Open(bool isLastTry);
    void ReadWithoutWriting();
    void Load(SQLite::Database& database);
    /// Puts in place the files of a unit that a kill interrupted.
    void Complete();
    /// The rows of `files` that name a record file of the data folder; the names of the others go to `refused`.
    Files ReadFiles(SQLite::Database& database, std::vector<std::string>& refused) const;
    /// The name within the data folder of a file directly in it; empty for any other path.
    std::string NameOf(std::string_view path) const;
    /// The statements of a commit, within its transaction.
    void WriteUnit();
    /// Has the files replaced, which until then are read from memory.
    void Place(const Files& files);
    /// Learns which files the writer has replaced, and which it could not. Once it has replaced one, those that it
    /// could not are tried again, where `mayRetry`.
    void TakePlaced(bool mayRetry = true);
    /// Has the files that could not be replaced written again, but for those on their way already: once the disk
    /// takes another file, and after every commit that succeeds.
    void RetryUnwritten();
    void CommitUnlessHeld();
    /// Whether a commit waits for another holder of the store to let go, as it does until one fails for that.
    void WaitForHolders(bool isWaiting);
    bool IsFailing() const { return m_commitFault || !m_unwritten.empty(); }
    /// Counts a stretch that begins here.
    void NoteFailing(bool wasFailing);

    std::string m_folder;
    std::string m_path;
    /// How SQLite is to name `m_path`.
    ShortFolderName m_names;
    std::map<std::string, std::string, std::less<>> m_values;
    /// Null when the file cannot be written.
    std::unique_ptr<SQLite::Database> m_database;
    std::optional<UnreadableFile> m_unreadable;
    /// Why the commits fail, since the last one that succeeded. A full disk is logged once, not on every write.
    std::optional<SaveFault> m_commitFault;
    struct Unwritten {
        std::uint64_t unit;
        SaveFault fault;
        bool isRetried;
    };
    /// Committed files whose replacement failed, by path; a later write of one takes its place.
    std::map<std::string, Unwritten, std::less<>> m_unwritten;
    int m_failingStretches = 0;
    bool m_isWaiting = true;

    /// The unit being gathered, with what failed to be saved before it.
    std::map<std::string, std::string, std::less<>> m_changed;
    bool m_isCleared = false;
    Files m_files;
    /// What to do once the files of the unit are committed.
    std::vector<std::function<void()>> m_onSaved;
    /// Whether it holds a change that no commit has tried yet.
    bool m_hasNews = false;
    /// Committed files that are not known to be in place, with the unit that wrote them last. They stay in the table
    /// and readers take them from here; one that could not be replaced stays for the next start.
    std::map<std::string, Unplaced, std::less<>> m_unplaced;
    /// Files in place whose rows are still in the table; the next commit drops the rows.
    std::vector<std::string> m_placed;
    std::uint64_t m_lastUnit = 0;
    /// Declared last, so that it has finished its work before the rest goes.
    SaveWriter m_writer;
};

}  // namespace engine
