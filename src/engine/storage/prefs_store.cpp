#include "engine/storage/prefs_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

/// How long a write waits for a second copy of the game that uses the same folder.
constexpr int kBusyMilliseconds = 200;

/// With the log, a kill loses nothing and a power cut at most the last writes, without a flush for each of them.
constexpr const char* kPrepare =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

bool MeansDamage(const SQLite::Exception& error) {
    // Our statements are fixed, so a plain error says that the file holds something other than our table.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// A store can read well and still be damaged so that it refuses or loses what is written to it.
void RequireIntact(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() == "ok") return;
    throw SQLite::Exception("the file fails its integrity check", SQLITE_CORRUPT);
}

std::string FileUri(std::string_view path) {
    std::string uri = "file:";
    for (const char character : path) uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
    return uri;
}

}  // namespace

PrefsStore::PrefsStore() : m_path(Settings().dataDir + "/" + kFileName) {
    std::error_code ignored;  // Opening the file reports it.
    std::filesystem::create_directories(Settings().dataDir, ignored);

    Opening opening = Open();
    if (opening == Opening::Damaged && SetFileAside(m_path)) {
        if (FileExists(m_path + "-wal")) SetFileAside(m_path + "-wal");
        opening = Open();
    }
    if (opening == Opening::Refused) ReadWithoutWriting();
}

PrefsStore::~PrefsStore() = default;

PrefsStore::Opening PrefsStore::Open() try {
    auto database =
        std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    database->exec(kPrepare);
    RequireIntact(*database);
    Load(*database);
    m_database = std::move(database);
    return Opening::Done;
} catch (const SQLite::Exception& error) {
    LogError("Cannot open {}: {}", m_path, error.what());
    return MeansDamage(error) ? Opening::Damaged : Opening::Refused;
}

/// Even a reader of a logged database makes helper files, which a read-only folder or a full disk refuses. An
/// exclusive reader needs only the log itself, and when there is no log the main file is all there is to read.
void PrefsStore::ReadWithoutWriting() {
    LogWarning("Preferences will not be saved in this run");
    if (!FileExists(m_path)) return;
    try {
        const char* options = FileExists(m_path + "-wal") ? "?vfs=unix-none" : "?immutable=1";
        SQLite::Database database(FileUri(m_path) + options, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        database.exec("PRAGMA locking_mode = EXCLUSIVE");
        Load(database);
    } catch (const SQLite::Exception& error) {
        LogError("Cannot read {}: {}", m_path, error.what());
    }
}

void PrefsStore::Load(SQLite::Database& database) {
    decltype(m_values) values;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
    m_values = std::move(values);
}

const std::string* PrefsStore::Find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

void PrefsStore::Set(const std::string& key, const std::string& value) {
    m_values[key] = value;
    Save([&](SQLite::Database& database) {
        SQLite::Statement insert(database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        insert.bind(1, key);
        insert.bind(2, value);
        insert.exec();
    });
}

void PrefsStore::Clear() {
    m_values.clear();
    Save([](SQLite::Database& database) { database.exec("DELETE FROM prefs"); });
}

void PrefsStore::Save(const std::function<void(SQLite::Database&)>& write) {
    if (!m_database) return;
    try {
        write(*m_database);
        m_isFailing = false;
    } catch (const SQLite::Exception& error) {
        if (!m_isFailing) LogError("Cannot write {}: {}", m_path, error.what());
        m_isFailing = true;
    }
}

}  // namespace engine
