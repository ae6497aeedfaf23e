#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace engine {
class Template;
}  // namespace engine

namespace proDrav {

/// Loads the configuration tables' bytes, and resources at fixed paths. What is missing comes back as null.
class ResManager final : public Singleton<ResManager> {
public:
    /// A missing or empty table is logged as well.
    std::optional<std::string> LoadDataConfig(std::string_view path) const;

    using TemplatePtr = std::shared_ptr<engine::Template>;
    TemplatePtr LoadLv(int lv) const;
    TemplatePtr LoadJiGuang(int index) const;
    TemplatePtr LoadPlant(int index) const;
    TemplatePtr LoadEnemyCreate() const;
    TemplatePtr LoadPlayerSkin(int index) const;
    TemplatePtr LoadSkin(std::string_view name) const;
    TemplatePtr LoadSkinUIItem(std::string_view name) const;
};

}  // namespace proDrav
