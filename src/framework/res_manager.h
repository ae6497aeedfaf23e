#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"

namespace engine {
class Material;
class Template;
class Texture;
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

    using MaterialPtr = std::shared_ptr<engine::Material>;
    MaterialPtr LoadQiuKuangMaterial(int id) const;
    MaterialPtr LoadGoldMaterial() const;
    MaterialPtr LoadPlaneMateril(int id) const;
    MaterialPtr LoadQiangMateril(int id) const;

    using TexturePtr = std::shared_ptr<engine::Texture>;
    TexturePtr LoadBgImg(int id) const;
    TexturePtr LoadSkinBgImg(int id) const;
    TexturePtr LoadSprits(std::string_view name) const;
    TexturePtr LoadSignSprits(int id) const;

    // A sheet is a folder of pictures that are numbered from 0.
    std::vector<TexturePtr> LoadPlayerSprits() const;
    std::vector<TexturePtr> LoadPackSprits() const;
    TexturePtr LoadToolSprits(int id) const;
    TexturePtr LoadJGSprits(int id) const;
    TexturePtr LoadSkinSprits(int id) const;
};

}  // namespace proDrav
