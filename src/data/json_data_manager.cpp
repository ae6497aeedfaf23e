#include "data/json_data_manager.h"

#include <nlohmann/json.hpp>

#include "data/save_records.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace proDrav {

// A member that a file lacks keeps its default, and one that no field has is ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoleAttribute, ID, CurLevel, CurDebris)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskSaveItem, ID, Progress, IsFinish)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskSave, TaskSaveItems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BaseShop, Id, Count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NormalShop, ShopId, BaseShop, MoneyType, Weight, Cheap, MoneyNum,
                                                IsCanBuy)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopSave, NormalShops)

namespace {

std::string PathOf(std::string_view name) { return fmt::format("{}/{}.json", engine::Settings().dataDir, name); }

}  // namespace

template <class Record>
void JsonDataManager::SaveByJson(const Record& data, std::string_view name) const {
    const std::string path = PathOf(name);
    if (engine::WriteFileAtomically(path, nlohmann::json(data).dump())) engine::Log("SaveDataPath:{}", path);
}

template <class Record>
std::optional<Record> JsonDataManager::ReadJsonData(std::string_view name) const {
    const std::string path = PathOf(name);
    if (!engine::FileExists(path)) return std::nullopt;
    engine::Log("文件存在:{}", path);
    try {
        return nlohmann::json::parse(engine::ReadFile(path).value_or("")).get<Record>();
    } catch (const nlohmann::json::exception&) {
        engine::SetFileAside(path);
        return std::nullopt;
    }
}

template void JsonDataManager::SaveByJson(const RoleAttribute&, std::string_view) const;
template void JsonDataManager::SaveByJson(const TaskSave&, std::string_view) const;
template void JsonDataManager::SaveByJson(const ShopSave&, std::string_view) const;
template std::optional<RoleAttribute> JsonDataManager::ReadJsonData(std::string_view) const;
template std::optional<TaskSave> JsonDataManager::ReadJsonData(std::string_view) const;
template std::optional<ShopSave> JsonDataManager::ReadJsonData(std::string_view) const;

}  // namespace proDrav
