#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace engine {

/// What stands behind `Prefs`: a map in memory, mirrored in an SQLite file with a write-ahead log. One per run.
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

private:
    enum class Opening { Done, Damaged, Refused };

    Opening Open();
    void ReadWithoutWriting();
    void Load(SQLite::Database& database);
    void Save(const std::function<void(SQLite::Database&)>& write);

    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    /// Null when the file cannot be written.
    std::unique_ptr<SQLite::Database> m_database;
    /// A full disk is logged once, not on every write.
    bool m_isFailing = false;
};

}  // namespace engine
