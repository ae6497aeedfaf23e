#include "data/json_data_manager.h"

#include "data/save_records.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/storage/json_record.h"
#include "engine/storage/record_files.h"

namespace proDrav {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}{}", engine::Settings().dataDir, name, engine::RecordFiles::kExtension);
}

}  // namespace

template <class Record>
void JsonDataManager::SaveByJson(const Record& data, std::string_view name) const {
    const std::string path = PathOf(name);
    // Only a save that reached the disk is announced.
    engine::RecordFiles::Write(path, engine::ToJson(Record(data)), [path] { engine::Log("SaveDataPath:{}", path); });
}

template <class Record>
std::optional<Record> JsonDataManager::ReadJsonData(std::string_view name) const {
    const std::string path = PathOf(name);
    if (!engine::RecordFiles::Exists(path)) return std::nullopt;
    engine::Log("文件存在:{}", path);
    // One that the system refuses, for the moment or for good, is no damage: it stays as it is, and nothing of this
    // run is saved over it.
    const std::optional<std::string> bytes = engine::RecordFiles::Read(path);
    if (!bytes) return std::nullopt;
    // A file too large to be one of ours reads as empty, and so counts as damaged.
    auto record = engine::FromJson<Record>(*bytes);
    if (!record) engine::SetFileAside(path);
    return record;
}

template void JsonDataManager::SaveByJson(const RoleAttribute&, std::string_view) const;
template void JsonDataManager::SaveByJson(const TaskSave&, std::string_view) const;
template void JsonDataManager::SaveByJson(const ShopSave&, std::string_view) const;
template std::optional<RoleAttribute> JsonDataManager::ReadJsonData(std::string_view) const;
template std::optional<TaskSave> JsonDataManager::ReadJsonData(std::string_view) const;
template std::optional<ShopSave> JsonDataManager::ReadJsonData(std::string_view) const;

}  // namespace proDrav
