#include "framework/res_manager.h"

#include "engine/assets/binary_asset.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace proDrav {
namespace {

using engine::Template;

template <class T, class Suffix = std::string_view>
std::shared_ptr<T> Load(std::string_view path, Suffix suffix = {}) {
    return engine::Resources().Load<T>(fmt::format("{}{}", path, suffix));
}

}  // namespace

std::optional<std::string> ResManager::LoadDataConfig(std::string_view path) const {
    const auto table = Load<engine::BinaryAsset>(path);
    if (table && !table->bytes.empty()) return table->bytes;

    if (!table) engine::LogError("Cannot find data config, path: {}", path);
    engine::LogError("Cannot find data in path: {}", path);
    return std::nullopt;
}

ResManager::TemplatePtr ResManager::LoadLv(int lv) const { return Load<Template>("LV/Lv_", lv); }
ResManager::TemplatePtr ResManager::LoadJiGuang(int index) const {
    return Load<Template>("Prop/JiGuang/laser_", index);
}
ResManager::TemplatePtr ResManager::LoadPlant(int index) const { return Load<Template>("Fruit/Fort", index); }
ResManager::TemplatePtr ResManager::LoadEnemyCreate() const { return Load<Template>("EnemyCreate"); }
ResManager::TemplatePtr ResManager::LoadPlayerSkin(int index) const {
    return Load<Template>("PlayerSkin/PlayerSkin_", index);
}
ResManager::TemplatePtr ResManager::LoadSkin(std::string_view name) const {
    return Load<Template>("Prefabs/PlayerSkin/", name);
}
ResManager::TemplatePtr ResManager::LoadSkinUIItem(std::string_view name) const { return Load<Template>("UI/", name); }

}  // namespace proDrav
