/*
 * Prefixes a cache key, so "A_1000" is saved as "UserIdA_1000".
 */
#include "data/json_save_opera.h"

#include "data/data_manager.h"

namespace proDrav {

std::string JsonSaveOpera::FileName(const std::string& key) { return std::string(DataManager::SaveKey) + key; }

}  // namespace proDrav
