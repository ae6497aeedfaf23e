#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/json_data_manager.h"
#include "data/save_records.h"
#include "framework/singleton.h"

namespace proDrav {

/// The cache of save records: a file is read on the first request and written on every update. The cache owns the
/// records for the whole run and hands out the records themselves, so a change is seen at once by every reader.
class JsonSaveOpera final : public Singleton<JsonSaveOpera> {
public:
    /// Without a file, the record that `initReadFunc` makes is taken and written; without that, a blank one is taken.
    template <class Record>
    Record& GetJsonSaveData(std::string_view extraKey,
                            const std::function<std::optional<Record>()>& initReadFunc = {}) {
        if (auto* cached = Find<Record>(extraKey)) return *cached;
        auto record = JsonDataManager::Instance().ReadJsonData<Record>(FileName(Key<Record>(extraKey)));
        if (!record && initReadFunc) {
            record = initReadFunc();
            if (record) Write(*record, extraKey);
        }
        return UpdateCacheData(record.value_or(Record()), extraKey);
    }

    /// Caches and writes the record; null is ignored.
    template <class Record>
    void UpdateDataCacheJson(const Record* jsonData, std::string_view extraKey) {
        if (jsonData) Write(UpdateCacheData(*jsonData, extraKey), extraKey);
    }

    /// Caches the record without writing it. It is copied over the cached one, so references to that stay good.
    template <class Record>
    Record& UpdateCacheData(const Record& jsonData, std::string_view extraKey) {
        auto& slot = m_cacheData[Key<Record>(extraKey)];
        if (!slot) slot = std::make_unique<Record>();
        return static_cast<Record&>(*slot) = jsonData;
    }

    /// Writes the cached record, when there is one.
    template <class Record>
    void UpdateSaveJsonData(std::string_view extraKey) {
        if (const auto* cached = Find<Record>(extraKey)) Write(*cached, extraKey);
    }

private:
    static std::string FileName(const std::string& key);

    template <class Record>
    static std::string Key(std::string_view extraKey) {
        return std::string(Record::kName).append("_").append(extraKey);
    }

    template <class Record>
    static void Write(const Record& record, std::string_view extraKey) {
        JsonDataManager::Instance().SaveByJson(record, FileName(Key<Record>(extraKey)));
    }

    template <class Record>
    Record* Find(std::string_view extraKey) {
        const auto entry = m_cacheData.find(Key<Record>(extraKey));
        return entry == m_cacheData.end() ? nullptr : static_cast<Record*>(entry->second.get());
    }

    std::map<std::string, std::unique_ptr<JsonDataBase>> m_cacheData;
};

}  // namespace proDrav
