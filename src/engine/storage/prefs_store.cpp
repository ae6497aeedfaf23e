#include "engine/storage/prefs_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/storage/plain_file_vfs.h"
#include "engine/storage/record_files.h"
#include "engine/storage/save_unit.h"

namespace engine {
namespace {

/// How long a write waits for a second copy of the game that uses the same folder, or another program that holds the
/// store for a moment.
constexpr int kBusyMilliseconds = 200;

/// With the log, a kill loses nothing and a power cut at most the last writes, without a flush for each of them.
/// `files` holds the record files of the last unit until they are in place, by their names within the data folder,
/// so that a folder that was moved is still finished.
constexpr const char* kPrepare =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, bytes BLOB NOT NULL)";

bool MeansDamage(const SQLite::Exception& error) {
    // Our statements are fixed, so a plain error says that the file holds something other than our table.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// A disk can fail one call and serve the next, and another process can hold the file for a moment. A file that opens
/// for reading only may have failed to open for writing the same way.
bool MayPass(const SQLite::Exception& error) {
    const int kind = error.getErrorCode() & 0xff;
    return kind == SQLITE_IOERR || kind == SQLITE_BUSY || kind == SQLITE_CANTOPEN || kind == SQLITE_READONLY;
}

/// A store can read well and still be damaged so that it refuses or loses what is written to it. A read that the disk
/// fails on the way fails the check too, so only a second check that fails as well tells of damage.
void RequireIntact(SQLite::Database& database) {
    for (int check = 0; check < 2; ++check) {
        if (database.execAndGet("PRAGMA integrity_check(1)").getString() == "ok") return;
    }
    throw SQLite::Exception("the file fails its integrity check", SQLITE_CORRUPT);
}

std::string FileUri(std::string_view path) {
    std::string uri = "file:";
    for (const char character : path) uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
    return uri;
}

/// A record file directly in the data folder. The rows of `files` name where their bytes are written, so a store that
/// was tampered with must reach neither beyond the folder nor any of its other files: the store itself, the lock that
/// keeps a second copy out, a temporary file or a download.
bool IsRecordName(std::string_view name) {
    constexpr std::string_view kExtension = RecordFiles::kExtension;
    return name.size() > kExtension.size() && name.ends_with(kExtension) && !name.starts_with('.') &&
           name.find('/') == std::string_view::npos;
}

/// What the system said when a call on the store's log, or else on its main file, last failed; 0 for nothing.
int LastSystemError(SQLite::Database& database) {
    sqlite3* handle = database.getHandle();
    int error = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (error == 0) sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

/// What a failed statement tells of the store. Our statements are fixed, so what is not the system's refusal or the
/// file's own state is a fault of the disk. SQLite tells a full disk itself, but not a full share of it, which the
/// system's own reason tells.
SaveFault StoreFaultOf(const SQLite::Exception& error, SQLite::Database& database) {
    if (error.getErrorCode() == SQLITE_READONLY_DBMOVED || error.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED) {
        return SaveFault::kGone;
    }
    switch (error.getErrorCode() & 0xff) {
        case SQLITE_FULL: return SaveFault::kNoRoom;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveFault::kHeld;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN: return SaveFault::kNoAccess;
        case SQLITE_IOERR: return SaveFaultOf(std::error_code(LastSystemError(database), std::generic_category()));
        default: return SaveFault::kDiskError;
    }
}

/// A store whose file was removed or moved away still takes every commit, where the next start finds none of them.
void RequireInPlace(SQLite::Database& database) {
    int isMoved = 0;
    const int result = sqlite3_file_control(database.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &isMoved);
    if (result == SQLITE_OK && isMoved != 0) {
        throw SQLite::Exception("the file was removed or moved away", SQLITE_READONLY_DBMOVED);
    }
}

/// Told once where a start cannot write the store, and once where a run gives up saving.
void WarnOfSavingNothing() { LogWarning("Preferences will not be saved in this run"); }

/// A folder that cannot be made cannot be saved in either, which opening the store reports.
const std::string& MadeFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

template <class Map>
Map ReadRows(SQLite::Database& database, const char* query) {
    Map rows;
    SQLite::Statement select(database, query);
    while (select.executeStep()) rows.emplace(select.getColumn(0).getString(), select.getColumn(1).getString());
    return rows;
}

void RunForEach(SQLite::Statement& statement, const auto& rows, const auto& bind) {
    for (const auto& row : rows) {
        bind(statement, row);
        statement.exec();
        statement.reset();
    }
}

}  // namespace

PrefsStore::PrefsStore()
    : m_folder(Settings().dataDir + "/"), m_path(m_folder + kFileName), m_names(MadeFolder(Settings().dataDir)) {
    Opening opening = Open(false);
    if (opening == Opening::Retry) opening = Open(true);
    if (opening == Opening::Damaged && SetFileAside(m_path)) {
        if (FileExists(m_path + "-wal")) SetFileAside(m_path + "-wal");
        opening = Open(true);
    }
    if (opening == Opening::Refused) ReadWithoutWriting();
    if (opening == Opening::Done) Complete();
    // Also where a damaged store could not be set aside.
    if (opening != Opening::Done) WarnOfSavingNothing();
}

PrefsStore::~PrefsStore() {
    // What is left would only be put in place once more at the next start.
    m_writer.Flush();
    TakePlaced(false);
    // A failed unit gets a last try.
    m_hasNews = m_hasNews || !m_changed.empty() || m_isCleared || !m_files.empty();
    Commit();
}

PrefsStore::Opening PrefsStore::Open(bool isLastTry) try {
    auto database =
        std::make_unique<SQLite::Database>(m_names.Of(kFileName), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                           kBusyMilliseconds, m_names.Vfs(PlainFileVfs()));
    database->exec(kPrepare);
    RequireIntact(*database);
    // A file that the system would not open for writing is opened for reading alone, where every save would fail.
    // Damage is told first: a damaged file is set aside whether or not it can be written.
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
        throw SQLite::Exception("the file opens for reading only", SQLITE_READONLY);
    }
    Load(*database);
    m_database = std::move(database);
    return Opening::Done;
} catch (const SQLite::Exception& error) {
    if (MeansDamage(error)) {
        LogError("Cannot open {}: {}", m_path, error.what());
        return Opening::Damaged;
    }
    if (!isLastTry && MayPass(error)) {
        LogWarning("Cannot open {} at the first try: {}", m_path, error.what());
        return Opening::Retry;
    }
    LogError("Cannot open {}: {}", m_path, error.what());
    return Opening::Refused;
}

/// Even a reader of a logged database makes helper files, which a read-only folder or a full disk refuses. An
/// exclusive reader needs only the log itself, and when there is no log the main file is all there is to read.
void PrefsStore::ReadWithoutWriting() {
    if (!FileExists(m_path)) return;
    try {
        const bool hasLog = FileExists(m_path + "-wal");
        SQLite::Database database(FileUri(m_names.Of(kFileName)) + (hasLog ? "" : "?immutable=1"),
                                  SQLite::OPEN_READONLY | SQLite::OPEN_URI, 0,
                                  m_names.Vfs(PlainFileVfs(hasLog ? "unix-none" : nullptr)));
        database.exec("PRAGMA locking_mode = EXCLUSIVE");
        Load(database);
        // A store from before the table of files has none to finish.
        if (database.tableExists("files")) {
            std::vector<std::string> refused;  // Which this run cannot delete.
            for (auto& [path, bytes] : ReadFiles(database, refused)) m_unplaced[path] = {std::move(bytes), 0};
        }
    } catch (const SQLite::Exception& error) {
        LogError("Cannot read {}: {}", m_path, error.what());
        // Where the system refuses the file for good, the player is told why nothing is saved.
        std::error_code fault;
        if (!OpenToRead(m_path, fault) && FaultOf(fault) == FileFault::kLasting) {
            m_unreadable = UnreadableFile{m_path, SaveFaultOf(fault)};
        }
    }
}

void PrefsStore::Load(SQLite::Database& database) {
    m_values = ReadRows<decltype(m_values)>(database, "SELECT key, value FROM prefs");
}

PrefsStore::Files PrefsStore::ReadFiles(SQLite::Database& database, std::vector<std::string>& refused) const {
    Files files;
    // A row larger than a record reads as null, without its bytes.
    SQLite::Statement select(database,
                             "SELECT name, CASE WHEN length(CAST(bytes AS BLOB)) <= ? THEN bytes END FROM files");
    select.bind(1, static_cast<std::int64_t>(RecordFiles::kMostBytes));
    while (select.executeStep()) {
        std::string name = select.getColumn(0).getString();
        if (IsRecordName(name) && !select.getColumn(1).isNull()) {
            files.emplace(m_folder + name, select.getColumn(1).getString());
            continue;
        }
        LogWarning("Ignoring the saved file {:?} of {}, which is no record of its folder", name, m_path);
        refused.push_back(std::move(name));
    }
    return files;
}

std::string PrefsStore::NameOf(std::string_view path) const {
    if (!path.starts_with(m_folder)) return {};
    const std::string_view name = path.substr(m_folder.size());
    return IsRecordName(name) ? std::string(name) : std::string();
}

void PrefsStore::Complete() {
    Files files;
    std::vector<std::string> refused;
    for (int attempt = 0;; ++attempt) {
        try {
            files = ReadFiles(*m_database, refused);
            break;
        } catch (const SQLite::Exception& error) {
            if (attempt == 0 && MayPass(error)) {
                LogWarning("Cannot read {} at the first try: {}", m_path, error.what());
                refused.clear();
                continue;
            }
            LogError("Cannot read {}: {}", m_path, error.what());
            // Saving over rows that were never put in place would let the preferences get ahead of the record files.
            SaveNothingMore();
            return;
        }
    }
    try {
        SQLite::Statement drop(*m_database, "DELETE FROM files WHERE name = ?");
        RunForEach(drop, refused,
                   [](SQLite::Statement& statement, const std::string& name) { statement.bind(1, name); });
    } catch (const SQLite::Exception& error) {
        LogError("Cannot write {}: {}", m_path, error.what());
    }
    if (files.empty()) return;
    Log("Finishing the save of {} files that was cut short", files.size());
    Place(files);
    m_writer.Flush();
    Commit();
}

void PrefsStore::SaveNothingMore(std::optional<UnreadableFile> unreadable) {
    if (!m_database) return;
    m_unreadable = std::move(unreadable);
    WarnOfSavingNothing();
    m_database.reset();
    m_onSaved.clear();
}

const std::string* PrefsStore::Find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

void PrefsStore::Set(const std::string& key, const std::string& value) {
    m_values[key] = value;
    m_changed[key] = value;
    m_hasNews = true;
    CommitUnlessHeld();
}

void PrefsStore::Clear() {
    m_values.clear();
    m_changed.clear();
    m_isCleared = true;
    m_hasNews = true;
    CommitUnlessHeld();
}

const std::string* PrefsStore::FindFile(const std::string& path) const {
    if (const auto entry = m_files.find(path); entry != m_files.end()) return &entry->second;
    if (const auto entry = m_unplaced.find(path); entry != m_unplaced.end()) return &entry->second.bytes;
    return nullptr;
}

void PrefsStore::SetFile(const std::string& path, std::string_view bytes, std::function<void()> onSaved) {
    if (NameOf(path).empty()) {
        LogError("Refusing to save {}, which is no record file directly in {}", path, m_folder);
        return;
    }
    m_files[path] = bytes;
    // A store that cannot be written saves nothing of the run.
    if (onSaved && m_database) m_onSaved.push_back(std::move(onSaved));
    m_hasNews = true;
    CommitUnlessHeld();
}

void PrefsStore::CommitUnlessHeld() {
    if (SaveUnit::IsOpen()) return;
    Commit();
    // A file saved outside a frame is there when the save returns.
    m_writer.AwaitPlaced();
}

void PrefsStore::Commit() {
    TakePlaced();
    // A unit that failed waits in memory and goes with the next one that brings a change, so that no later unit
    // reaches the disk without it. Without a store nothing of the run is saved, so that no file gets ahead of the
    // preferences. Rows of files in place are dropped by a commit of their own only while commits succeed: one that
    // fails can take the store's whole wait for another holder, which would cost every frame as much.
    if (!m_database || (!std::exchange(m_hasNews, false) && (m_placed.empty() || m_commitFault))) return;

    const bool wasFailing = IsFailing();
    std::optional<SaveFault> fault;
    try {
        RequireInPlace(*m_database);
        SQLite::Transaction transaction(*m_database);
        try {
            WriteUnit();
            transaction.commit();
        } catch (const SQLite::Exception& error) {
            // Told before the transaction is rolled back, which may fail in its turn and tell only of that.
            fault = StoreFaultOf(error, *m_database);
            throw;
        }
        m_commitFault.reset();
    } catch (const SQLite::Exception& error) {
        if (!m_commitFault) LogError("Cannot write {}: {}", m_path, error.what());
        m_commitFault = fault.value_or(StoreFaultOf(error, *m_database));
        // A holder that keeps the store beyond the wait would cost each frame that saves as much again, in a match as
        // well, so the commits that follow do not wait for it.
        if (m_commitFault == SaveFault::kHeld) WaitForHolders(false);
        NoteFailing(wasFailing);
        return;
    }
    WaitForHolders(true);
    m_changed.clear();
    m_isCleared = false;
    m_placed.clear();
    Place(std::exchange(m_files, {}));
    // The disk takes the store, and may well take the files that it refused: a run whose saves change only
    // preferences from here on would otherwise never write them, and its saves would fail to the end of it.
    RetryUnwritten();
    // The files are safe now: a kill from here on is completed by the next start.
    for (const auto& onSaved : std::exchange(m_onSaved, {})) onSaved();
}

void PrefsStore::WaitForHolders(bool isWaiting) {
    if (std::exchange(m_isWaiting, isWaiting) == isWaiting) return;
    m_database->setBusyTimeout(isWaiting ? kBusyMilliseconds : 0);
}

void PrefsStore::WriteUnit() {
    if (m_isCleared) m_database->exec("DELETE FROM prefs");
    SQLite::Statement setValue(*m_database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
    RunForEach(setValue, m_changed, [](SQLite::Statement& statement, const auto& row) {
        statement.bind(1, row.first);
        statement.bind(2, row.second);
    });
    SQLite::Statement dropFile(*m_database, "DELETE FROM files WHERE name = ?");
    RunForEach(dropFile, m_placed,
               [this](SQLite::Statement& statement, const std::string& path) { statement.bind(1, NameOf(path)); });
    SQLite::Statement setFile(*m_database, "INSERT OR REPLACE INTO files VALUES (?, ?)");
    RunForEach(setFile, m_files, [this](SQLite::Statement& statement, const auto& row) {
        statement.bind(1, NameOf(row.first));
        statement.bind(2, row.second.data(), static_cast<int>(row.second.size()));
    });
}

void PrefsStore::Place(const Files& files) {
    ++m_lastUnit;
    for (const auto& [path, bytes] : files) {
        m_unplaced[path] = {bytes, m_lastUnit};
        m_writer.Write(path, bytes, m_lastUnit);
    }
}

void PrefsStore::TakePlaced(bool mayRetry) {
    const bool wasFailing = IsFailing();
    for (const SaveWriter::Failed& failed : m_writer.TakeFailed()) {
        // A file that a later unit has written again waits for that write.
        const auto entry = m_unplaced.find(failed.path);
        if (entry == m_unplaced.end() || entry->second.unit != failed.unit) continue;
        m_unwritten[failed.path] = {failed.unit, SaveFaultOf(failed.error), false};
    }
    const std::vector<SaveWriter::Placed> placedFiles = m_writer.TakePlaced();
    for (const SaveWriter::Placed& placed : placedFiles) {
        if (const auto unwritten = m_unwritten.find(placed.path);
            unwritten != m_unwritten.end() && unwritten->second.unit <= placed.unit) {
            m_unwritten.erase(unwritten);
        }
        // The row of a file that a later unit has written again is that unit's to drop.
        const auto entry = m_unplaced.find(placed.path);
        if (entry == m_unplaced.end() || entry->second.unit != placed.unit) continue;
        m_unplaced.erase(entry);
        m_placed.push_back(placed.path);
    }
    // The disk takes files again.
    if (mayRetry && !placedFiles.empty()) RetryUnwritten();
    NoteFailing(wasFailing);
}

void PrefsStore::RetryUnwritten() {
    // Each is tried once more, until it fails anew. A file that a later unit has written again is on its way already.
    for (auto& [path, unwritten] : m_unwritten) {
        if (std::exchange(unwritten.isRetried, true)) continue;
        const auto unplaced = m_unplaced.find(path);
        if (unplaced != m_unplaced.end() && unplaced->second.unit == unwritten.unit) {
            m_writer.Write(path, unplaced->second.bytes, unwritten.unit);
        }
    }
}

void PrefsStore::NoteFailing(bool wasFailing) {
    if (!wasFailing && IsFailing()) ++m_failingStretches;
}

std::optional<FailingSaves> PrefsStore::Failing() const {
    if (!m_database) return std::nullopt;
    if (m_commitFault) return FailingSaves{*m_commitFault, m_failingStretches};
    if (!m_unwritten.empty()) return FailingSaves{m_unwritten.begin()->second.fault, m_failingStretches};
    return std::nullopt;
}

}  // namespace engine
